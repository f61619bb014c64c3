#pragma once
// An exclusive lock on a file, held by this process until it lets it go or
// ends. The operating system drops the lock when the process ends, however
// it ends, so a killed program leaves no stale lock: the lock file that
// stays on disk means nothing by itself.
#include <functional>
#include <string>

namespace mangora {

class BloccoFile {
public:
    enum class Esito {
        preso,           // this process holds the lock
        altro_processo,   // another process holds it
        rifiutato,        // the file is writable but its file system refuses locks
        non_disponibile   // the file cannot be created (a read-only folder)
    };

    BloccoFile() = default;
    ~BloccoFile() { lascia(); }
    BloccoFile(const BloccoFile&) = delete;
    BloccoFile& operator=(const BloccoFile&) = delete;

    // Takes the lock on `percorso` (creating the file), without waiting;
    // a lock held before on another file is let go first.
    Esito prendi(const std::string& percorso);
    void lascia();
    // The file whose lock is held; "" when none is.
    const std::string& percorso() const { return percorso_; }

private:
    int fd_ = -1;
    std::string percorso_;
};

// For tests: when set, answers a lock request on the file before the system
// does: an error number refuses the lock with that error, 0 leaves the
// request to the system.
inline std::function<int(const std::string&)> prova_blocco;

}  // namespace mangora
