#pragma once
// Cells by key, in open addressing: lookups are most of a computation's
// time, and a table of keys side by side finds one in a probe or two.
#include <bit>
#include <cstdint>
#include <vector>

namespace mangora::sheet {

template <class T>
class IndiceCelle {
public:
    using Chiave = std::uint64_t;

    T* trova(Chiave k) const {
        if (chiavi_.empty()) return nullptr;
        for (std::size_t i = posto(k);; i = (i + 1) & maschera()) {
            if (chiavi_[i] == k) return valori_[i];
            if (chiavi_[i] == libera) return nullptr;
        }
    }

    // `k` must not be present yet.
    void metti(Chiave k, T* v) {
        if ((n_ + 1) * 2 > chiavi_.size()) cresci();
        std::size_t i = posto(k);
        while (chiavi_[i] != libera) i = (i + 1) & maschera();
        chiavi_[i] = k;
        valori_[i] = v;
        ++n_;
    }

    void togli(Chiave k) {
        if (chiavi_.empty()) return;
        std::size_t i = posto(k);
        for (; chiavi_[i] != k; i = (i + 1) & maschera())
            if (chiavi_[i] == libera) return;
        // The keys after the hole that may move back into it do, so that no
        // search stops early at a free slot.
        for (std::size_t j = (i + 1) & maschera(); chiavi_[j] != libera; j = (j + 1) & maschera()) {
            if (((j - posto(chiavi_[j])) & maschera()) >= ((j - i) & maschera())) {
                chiavi_[i] = chiavi_[j];
                valori_[i] = valori_[j];
                i = j;
            }
        }
        chiavi_[i] = libera;
        valori_[i] = nullptr;
        --n_;
    }

private:
    static constexpr Chiave libera = ~Chiave(0);
    std::size_t maschera() const { return chiavi_.size() - 1; }
    std::size_t posto(Chiave k) const { return static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> spostamento_); }

    void cresci() {
        std::vector<Chiave> chiavi = std::move(chiavi_);
        std::vector<T*> valori = std::move(valori_);
        const std::size_t dimensione = chiavi.empty() ? 64 : chiavi.size() * 2;
        chiavi_.assign(dimensione, libera);
        valori_.assign(dimensione, nullptr);
        spostamento_ = 64 - std::countr_zero(dimensione);
        n_ = 0;
        for (std::size_t i = 0; i < chiavi.size(); ++i)
            if (chiavi[i] != libera) metti(chiavi[i], valori[i]);
    }

    std::vector<Chiave> chiavi_;
    std::vector<T*> valori_;
    std::size_t n_ = 0;
    int spostamento_ = 64;
};

}  // namespace mangora::sheet
