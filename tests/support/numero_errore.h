#pragma once
// The error number a statement raises, 0 when it raises none.
#include <functional>

#include "platform/errore.h"

namespace mangora::test {

inline int numero_errore(const std::function<void()>& f) {
    try {
        f();
    } catch (const Errore& e) {
        return e.numero();
    }
    return 0;
}

}  // namespace mangora::test
