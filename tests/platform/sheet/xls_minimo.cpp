#include "xls_minimo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace mangora::test {

namespace {

using Byte = std::vector<unsigned char>;

void u16(Byte& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void u32(Byte& b, std::uint32_t v) {
    u16(b, v & 0xFFFF);
    u16(b, v >> 16);
}
void f64(Byte& b, double v) {
    std::uint64_t bit;
    std::memcpy(&bit, &v, 8);
    u32(b, static_cast<std::uint32_t>(bit));
    u32(b, static_cast<std::uint32_t>(bit >> 32));
}
void record(Byte& flusso, unsigned tipo, const Byte& dati) {
    u16(flusso, tipo);
    u16(flusso, static_cast<unsigned>(dati.size()));
    flusso.insert(flusso.end(), dati.begin(), dati.end());
}
// BOF of BIFF8: the workbook globals (5) or a worksheet (0x10).
Byte bof(unsigned tipo) {
    Byte b;
    u16(b, 0x0600);
    u16(b, tipo);
    u16(b, 0x0DBB);
    u16(b, 0x07CC);
    u32(b, 0);
    u32(b, 6);
    return b;
}

// The "Workbook" stream: globals (code page, sheet, string table), then the sheet.
Byte flusso_workbook(const std::string& nome_foglio, const CelleXls& celle) {
    std::vector<std::string> stringhe;
    std::map<std::string, int> indice;
    for (const auto& [pos, v] : celle)
        if (auto s = std::get_if<std::string>(&v); s && indice.emplace(*s, int(stringhe.size())).second)
            stringhe.push_back(*s);

    Byte globali;
    record(globali, 0x0809, bof(0x0005));
    record(globali, 0x0042, {0xB0, 0x04});  // code page: UTF-16
    const std::size_t pos_foglio = globali.size() + 4;  // where BOUNDSHEET's offset field lies
    Byte foglio_rec;
    u32(foglio_rec, 0);
    foglio_rec.push_back(0);  // visible
    foglio_rec.push_back(0);  // worksheet
    foglio_rec.push_back(static_cast<unsigned char>(nome_foglio.size()));
    foglio_rec.push_back(0);  // 8-bit characters
    foglio_rec.insert(foglio_rec.end(), nome_foglio.begin(), nome_foglio.end());
    record(globali, 0x0085, foglio_rec);
    Byte sst;
    u32(sst, static_cast<std::uint32_t>(stringhe.size()));
    u32(sst, static_cast<std::uint32_t>(stringhe.size()));
    for (const auto& s : stringhe) {
        u16(sst, static_cast<unsigned>(s.size()));
        sst.push_back(0);
        sst.insert(sst.end(), s.begin(), s.end());
    }
    record(globali, 0x00FC, sst);
    record(globali, 0x000A, {});

    const auto inizio_foglio = static_cast<std::uint32_t>(globali.size());
    for (int i = 0; i < 4; ++i) globali[pos_foglio + i] = (inizio_foglio >> (8 * i)) & 0xFF;

    Byte& f = globali;
    record(f, 0x0809, bof(0x0010));
    int riga_max = 0, col_max = 0;
    for (const auto& [pos, v] : celle) {
        riga_max = std::max(riga_max, pos.first);
        col_max = std::max(col_max, pos.second);
    }
    Byte dim;
    u32(dim, 0);
    u32(dim, riga_max);
    u16(dim, 0);
    u16(dim, col_max);
    u16(dim, 0);
    record(f, 0x0200, dim);
    for (const auto& [pos, v] : celle) {
        Byte c;
        u16(c, pos.first - 1);
        u16(c, pos.second - 1);
        u16(c, 0);
        if (auto n = std::get_if<double>(&v)) {
            f64(c, *n);
            record(f, 0x0203, c);  // NUMBER
        } else {
            u32(c, indice.at(std::get<std::string>(v)));
            record(f, 0x00FD, c);  // LABELSST
        }
    }
    record(f, 0x000A, {});
    return f;
}

constexpr std::uint32_t fine_catena = 0xFFFFFFFE;
constexpr std::uint32_t settore_fat = 0xFFFFFFFD;
constexpr std::uint32_t libero = 0xFFFFFFFF;

void voce_directory(Byte& d, const std::string& nome, unsigned tipo, std::uint32_t figlio, std::uint32_t inizio,
                    std::uint32_t dimensione) {
    Byte v(128, 0);
    for (std::size_t i = 0; i < nome.size(); ++i) v[2 * i] = static_cast<unsigned char>(nome[i]);
    const unsigned lung = nome.empty() ? 0 : static_cast<unsigned>(2 * (nome.size() + 1));
    v[64] = lung & 0xFF;
    v[65] = lung >> 8;
    v[66] = static_cast<unsigned char>(tipo);
    v[67] = 1;  // black
    auto metti = [&](std::size_t pos, std::uint32_t x) {
        for (int i = 0; i < 4; ++i) v[pos + i] = (x >> (8 * i)) & 0xFF;
    };
    metti(68, libero);  // left sibling
    metti(72, libero);  // right sibling
    metti(76, figlio);
    metti(116, inizio);
    metti(120, dimensione);
    d.insert(d.end(), v.begin(), v.end());
}

}  // namespace

void scrivi_xls(const std::string& percorso, const std::string& nome_foglio, const CelleXls& celle) {
    Byte wb = flusso_workbook(nome_foglio, celle);
    // A stream under 4096 bytes would belong in the mini stream; these fixtures stay above it.
    if (wb.size() < 4096) throw std::invalid_argument("fixture .xls troppo piccola: aggiungi celle");
    const auto lunghezza = static_cast<std::uint32_t>(wb.size());
    const std::uint32_t settori_wb = (lunghezza + 511) / 512;
    const std::uint32_t settore_dir = 1 + settori_wb;

    Byte file;
    const unsigned char firma[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    file.insert(file.end(), firma, firma + 8);
    file.resize(24, 0);
    u16(file, 0x003E);
    u16(file, 0x0003);
    u16(file, 0xFFFE);
    u16(file, 9);
    u16(file, 6);
    file.resize(40, 0);
    u32(file, 0);             // directory sectors (version 3)
    u32(file, 1);             // FAT sectors
    u32(file, settore_dir);
    u32(file, 0);
    u32(file, 4096);          // mini stream cutoff
    u32(file, fine_catena);   // no mini FAT
    u32(file, 0);
    u32(file, fine_catena);   // no DIFAT sectors
    u32(file, 0);
    u32(file, 0);             // the FAT is sector 0
    for (int i = 1; i < 109; ++i) u32(file, libero);

    Byte fat;
    u32(fat, settore_fat);
    for (std::uint32_t s = 1; s <= settori_wb; ++s) u32(fat, s == settori_wb ? fine_catena : s + 1);
    u32(fat, fine_catena);  // directory
    while (fat.size() < 512) u32(fat, libero);
    file.insert(file.end(), fat.begin(), fat.end());

    wb.resize(std::size_t(settori_wb) * 512, 0);
    file.insert(file.end(), wb.begin(), wb.end());

    Byte dir;
    voce_directory(dir, "Root Entry", 5, 1, fine_catena, 0);
    voce_directory(dir, "Workbook", 2, libero, 1, lunghezza);
    voce_directory(dir, "", 0, libero, 0, 0);
    voce_directory(dir, "", 0, libero, 0, 0);
    file.insert(file.end(), dir.begin(), dir.end());

    std::ofstream out(percorso, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

}  // namespace mangora::test
