#pragma once
// A temporary program folder per test, filled from the shipped one; it
// becomes the current folder and `dir_programma` for the test's lifetime,
// or only the current folder for a program that finds it itself.
#include <filesystem>
#include <string>

namespace mangora::test {

class CartellaProgramma {
public:
    // `vuota`: an empty folder instead of a copy of the shipped one.
    explicit CartellaProgramma(bool vuota = false);
    // The shipped folder copied and made current, as the start command
    // leaves it: the program's start finds it there.
    struct SoloCorrente {};
    explicit CartellaProgramma(SoloCorrente);
    ~CartellaProgramma();
    CartellaProgramma(const CartellaProgramma&) = delete;
    CartellaProgramma& operator=(const CartellaProgramma&) = delete;

    const std::filesystem::path& percorso() const { return percorso_; }
    // The full path of a file of the folder, as text.
    std::string file(const std::string& nome) const { return (percorso_ / nome).string(); }
    // dir_programma's form: the folder with its trailing separator.
    std::string con_separatore() const { return percorso_.string() + "/"; }

private:
    CartellaProgramma(bool vuota, SoloCorrente);
    std::filesystem::path percorso_;
    std::filesystem::path precedente_;
    bool imposta_dir_programma_ = false;
};

// The shipped program folder of the build.
std::filesystem::path cartella_spedita();
// A folder under the build for what tests leave to look at (screenshots).
std::filesystem::path cartella_uscita_test();
// The bytes of a file ("" when it cannot be read).
std::string byte_di(const std::string& percorso);

}  // namespace mangora::test
