#include "support/cartella_programma.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/stato.h"

namespace fs = std::filesystem;

namespace mangora::test {

fs::path cartella_spedita() { return MANGORA_PROGRAM_DIR; }

std::string byte_di(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

fs::path cartella_uscita_test() {
    fs::path p = MANGORA_TEST_OUTPUT_DIR;
    fs::create_directories(p);
    return p;
}

CartellaProgramma::CartellaProgramma(bool vuota) : CartellaProgramma(vuota, SoloCorrente{}) {
    dir_programma = con_separatore();
    imposta_dir_programma_ = true;
}

CartellaProgramma::CartellaProgramma(SoloCorrente) : CartellaProgramma(false, SoloCorrente{}) {}

CartellaProgramma::CartellaProgramma(bool vuota, SoloCorrente) : precedente_(fs::current_path()) {
    static std::atomic<int> contatore{0};
    percorso_ = fs::temp_directory_path() /
                ("mangora-" + std::to_string(::getpid()) + "-" + std::to_string(contatore++));
    fs::remove_all(percorso_);
    fs::create_directories(percorso_);
    if (!vuota && fs::exists(cartella_spedita()))
        fs::copy(cartella_spedita(), percorso_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::current_path(percorso_);
}

CartellaProgramma::~CartellaProgramma() {
    std::error_code ec;
    fs::current_path(precedente_, ec);
    fs::remove_all(percorso_, ec);
    if (imposta_dir_programma_) dir_programma.clear();
}

}  // namespace mangora::test
