#pragma once
// An event of a control or form: the handler that the form wires to it.
// Raising an event without a handler does nothing, as on the platform the
// program was born on.
#include <functional>
#include <utility>

namespace mangora::ui {

template <class... A>
class Evento {
public:
    Evento() = default;
    template <class F>
    Evento& operator=(F&& f) {
        f_ = std::forward<F>(f);
        return *this;
    }
    void operator()(A... a) const {
        if (f_) f_(a...);
    }
    explicit operator bool() const { return static_cast<bool>(f_); }

private:
    std::function<void(A...)> f_;
};

}  // namespace mangora::ui
