#pragma once
// An event of a control or form: the handler that the form wires to it.
// Raising an event without a handler does nothing, as on the platform the
// program was born on. A copy of a control (a new element of a control
// array) starts with no handlers: the copied ones would run another
// element's code with that element's index. A handler is handed on by
// moving the event.
#include <functional>
#include <type_traits>
#include <utility>

namespace mangora::ui {

template <class... A>
class Evento {
public:
    Evento() = default;
    Evento(const Evento&) {}
    Evento(Evento&&) = default;
    Evento& operator=(const Evento&) = delete;
    Evento& operator=(Evento&&) = default;
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Evento>)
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
