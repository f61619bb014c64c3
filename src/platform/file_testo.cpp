#include "platform/file_testo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/errore.h"
#include "platform/numeri.h"
#include "platform/percorsi.h"

namespace mangora {

namespace {

// Length of the valid UTF-8 sequence at s[i], 0 when it is not one.
std::size_t sequenza_utf8(std::string_view s, std::size_t i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c < 0x80) return 1;
    std::size_t n;
    std::uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
    else return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

bool utf8_valido(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = sequenza_utf8(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

void aggiungi_utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Windows-1252 bytes 0x80 to 0x9F; the five unassigned ones keep their code.
constexpr std::uint16_t cp1252_80_9f[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Consumes one line end (CR LF, LF or CR) at the current position.
void salta_fine_riga(const std::string& t, std::size_t& pos) {
    if (pos < t.size() && t[pos] == '\r') ++pos;
    if (pos < t.size() && t[pos] == '\n') ++pos;
}

bool blank(char c) { return c == ' ' || c == '\t'; }
bool fine_riga(char c) { return c == '\n' || c == '\r'; }

[[noreturn]] void errore_scrittura(int e, const std::string& percorso) {
    if (e == ENOSPC) throw errore_file(err::disco_pieno, percorso);
    throw errore_file(e == ENOENT || e == ENOTDIR ? err::percorso_non_trovato : err::permesso_negato, percorso);
}

// Between a file's name and the random digits of a temporary file of it.
constexpr std::string_view marca_temporaneo = ".mangora-tmp-";
constexpr std::size_t cifre_temporaneo = 6;

// Creates a new temporary file beside `destinazione`, open for writing: its
// name is left in `temporaneo`. Errors name `percorso`, the file the caller
// was asked to write.
int apri_temporaneo(const std::string& destinazione, const std::string& percorso, std::string& temporaneo) {
    std::random_device rd;
    for (int tentativo = 0;; ++tentativo) {
        std::string cifre = std::to_string(rd() % 1000000);
        cifre.insert(0, cifre_temporaneo - cifre.size(), '0');
        temporaneo = destinazione + std::string(marca_temporaneo) + cifre;
        const int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST || tentativo > 20) errore_scrittura(errno, percorso);
    }
}

}  // namespace

std::string decodifica_testo(std::string_view byte) {
    if (byte.substr(0, 3) == "\xEF\xBB\xBF") byte.remove_prefix(3);
    if (utf8_valido(byte)) return std::string(byte);
    std::string out;
    out.reserve(byte.size() + byte.size() / 8);
    for (char ch : byte) {
        auto c = static_cast<unsigned char>(ch);
        aggiungi_utf8(out, c >= 0x80 && c <= 0x9F ? cp1252_80_9f[c - 0x80] : c);
    }
    return out;
}

namespace {
// The bytes of a file; error 53 when it is missing or not a regular file.
std::string leggi_byte(const std::string& percorso) {
    if (!esiste_file(percorso)) throw errore_file(err::file_non_trovato, percorso);
    std::ifstream in(trova_percorso(percorso), std::ios::binary);
    if (!in) throw errore_file(err::permesso_negato, percorso);
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) throw errore_file(err::errore_io, percorso);
    return ss.str();
}
}  // namespace

FileTesto::FileTesto(const std::string& percorso)
    : percorso_(percorso), testo_(decodifica_testo(leggi_byte(percorso))) {}

FileTesto FileTesto::da_testo(std::string contenuto) {
    FileTesto f;
    f.testo_ = decodifica_testo(contenuto);
    return f;
}

bool FileTesto::eof() const { return pos_ >= testo_.size(); }

namespace {

// The line that holds position `pos`, from 1.
int riga_di(const std::string& testo, std::size_t pos) {
    int riga = 1;
    for (std::size_t i = 0; i < pos && i < testo.size(); ++i) {
        if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
        if (fine_riga(testo[i])) ++riga;
    }
    return riga;
}

}  // namespace

Errore FileTesto::errore_alla_riga(int numero, std::size_t pos) const {
    return errore_file(numero, percorso_, riga_di(testo_, pos));
}

int FileTesto::riga_corrente() const { return riga_di(testo_, pos_); }

std::string FileTesto::riga() {
    if (eof()) throw errore_alla_riga(err::fine_file, pos_);
    std::size_t inizio = pos_;
    while (pos_ < testo_.size() && !fine_riga(testo_[pos_])) ++pos_;
    std::string r = testo_.substr(inizio, pos_ - inizio);
    salta_fine_riga(testo_, pos_);
    return r;
}

std::string FileTesto::voce() {
    if (eof()) throw errore_alla_riga(err::fine_file, pos_);
    while (pos_ < testo_.size() && blank(testo_[pos_])) ++pos_;
    std::string v;
    if (pos_ < testo_.size() && testo_[pos_] == '"') {
        std::size_t chiusa = testo_.find('"', pos_ + 1);
        if (chiusa == std::string::npos) chiusa = testo_.size();
        v = testo_.substr(pos_ + 1, chiusa - pos_ - 1);
        pos_ = chiusa < testo_.size() ? chiusa + 1 : chiusa;
        // Anything between the closing quote and the delimiter is dropped.
        while (pos_ < testo_.size() && testo_[pos_] != ',' && !fine_riga(testo_[pos_])) ++pos_;
    } else {
        std::size_t inizio = pos_;
        while (pos_ < testo_.size() && testo_[pos_] != ',' && !fine_riga(testo_[pos_])) ++pos_;
        v = testo_.substr(inizio, pos_ - inizio);
        while (!v.empty() && blank(v.back())) v.pop_back();
    }
    if (pos_ < testo_.size() && testo_[pos_] == ',') ++pos_;
    else salta_fine_riga(testo_, pos_);
    return v;
}

double FileTesto::numero() {
    const std::size_t inizio = pos_;
    std::string v = voce();
    try {
        return v.empty() ? 0 : CDbl(v);
    } catch (const Errore& e) {
        throw errore_alla_riga(e.numero(), inizio);
    }
}

std::vector<std::string> leggi_righe(const std::string& percorso) {
    FileTesto f(percorso);
    std::vector<std::string> righe;
    while (!f.eof()) righe.push_back(f.riga());
    return righe;
}

void scrivi_file(const std::string& percorso, std::string_view contenuto, const Destinazione& come) {
    std::string destinazione = come.nome_esatto ? normalizza_percorso(percorso) : trova_percorso(percorso);
    std::string cartella = cartella_di(destinazione);
    std::string temporaneo;
    const int fd = apri_temporaneo(destinazione, percorso, temporaneo);
    // A file that is replaced keeps its permissions.
    struct stat esistente;
    if (::stat(destinazione.c_str(), &esistente) == 0) ::fchmod(fd, esistente.st_mode & 07777);
    const char* p = contenuto.data();
    std::size_t resto = contenuto.size();
    int errore = 0;
    while (resto > 0) {
        ssize_t n = ::write(fd, p, resto);
        if (n < 0) {
            if (errno == EINTR) continue;
            errore = errno;
            break;
        }
        p += n;
        resto -= static_cast<std::size_t>(n);
    }
    if (!errore && ::fsync(fd) != 0) errore = errno;
    if (::close(fd) != 0 && !errore) errore = errno;
    if (!errore) {
        try {
            if (prova_prima_di_rinominare) prova_prima_di_rinominare(destinazione);
            if (come.prima_di_rinominare) come.prima_di_rinominare(destinazione);
        } catch (...) {
            ::unlink(temporaneo.c_str());
            throw;
        }
    }
    if (!errore && ::rename(temporaneo.c_str(), destinazione.c_str()) != 0) errore = errno;
    if (errore) {
        ::unlink(temporaneo.c_str());
        errore_scrittura(errore, percorso);
    }
    // The rename itself must reach the disk too.
    int dir = ::open(cartella.empty() ? "." : cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::string crea_file_temporaneo(const std::string& destinazione) {
    std::string temporaneo;
    ::close(apri_temporaneo(destinazione, destinazione, temporaneo));
    return temporaneo;
}

bool e_file_temporaneo(std::string_view nome_file) {
    const std::size_t marca = nome_file.rfind(marca_temporaneo);
    if (marca == std::string_view::npos || marca == 0) return false;
    const std::string_view cifre = nome_file.substr(marca + marca_temporaneo.size());
    return cifre.size() == cifre_temporaneo &&
           cifre.find_first_not_of("0123456789") == std::string_view::npos;
}

void copia_file(const std::string& da, const std::string& a, const Destinazione& destinazione) {
    std::string byte = leggi_byte(da);
    scrivi_file(a, byte, destinazione);
    // A name that exists is read as it stands: the copy just written.
    if (leggi_byte(a) != byte) throw errore_file(err::errore_io, a);
}

void scrivi_righe(const std::string& percorso, const std::vector<std::string>& righe) {
    std::string testo;
    for (const auto& r : righe) testo += r + "\n";
    scrivi_file(percorso, testo);
}

}  // namespace mangora
