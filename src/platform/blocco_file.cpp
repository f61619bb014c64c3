#include "platform/blocco_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace mangora {

BloccoFile::Esito BloccoFile::prendi(const std::string& percorso) {
    lascia();
    // flock, not fcntl: its lock belongs to this open file, so it is neither
    // lost when the process closes another handle on the same file nor
    // shared with a second open of it.
    int fd = ::open(percorso.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    const bool scrivibile = fd >= 0;
    if (fd < 0) fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Esito::non_disponibile;
    int r = -1;
    errno = prova_blocco ? prova_blocco(percorso) : 0;
    if (errno == 0) {
        do r = ::flock(fd, LOCK_EX | LOCK_NB);
        while (r != 0 && errno == EINTR);
    }
    if (r != 0) {
        const int errore = errno;
        ::close(fd);
        if (errore == EWOULDBLOCK) return Esito::altro_processo;
        return scrivibile ? Esito::rifiutato : Esito::non_disponibile;
    }
    fd_ = fd;
    percorso_ = percorso;
    return Esito::preso;
}

void BloccoFile::lascia() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    percorso_.clear();
}

}  // namespace mangora
