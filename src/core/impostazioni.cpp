#include "core/impostazioni.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "core/avvisi.h"
#include "core/stato.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/print/caratteri_stampante.h"
#include "platform/ui/ambiente.h"
#include "platform/ui/dialoghi.h"

namespace mangora {

namespace {

const std::string nome_file_impostazioni = "set-KZ";

// The settings file opened where it is found: in the current folder, or in a
// folder the user types, asked again until it is there.
struct FileTrovato {
    FileTesto file;
    std::string cartella;  // with its trailing separator
    bool digitata;
};

std::optional<FileTesto> apri(const std::string& percorso) {
    try {
        return FileTesto(percorso);
    } catch (const Errore&) {
        return std::nullopt;
    }
}

FileTrovato trova_impostazioni() {
    std::string cartella = std::filesystem::current_path().string() + "/";
    bool digitata = false;
    for (;;) {
        if (auto f = apri(cartella + nome_file_impostazioni))
            return {std::move(*f), cartella, digitata};
        int risposta = avviso_si_no(
            "Non trovato il file  ' SET-KZ ' . Il file deve essere collocato nella stessa directory del "
            "programma eseguibile.\rVuoi cercare tale file in un'altra directory",
            "Errore");
        if (risposta != ui::risposta_si) ui::End();
        // No separator is added: the folder must be typed with its own.
        cartella = ui::InputBox("Digita il nome della directory\rEs. C:\\programmi\\Mangora-530\\",
                                "Errore di impostazione", "");
        if (cartella.empty()) ui::End();
        digitata = true;
    }
}

// A text setting stays on its own line.
std::string su_una_riga(std::string t) {
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    return t;
}

}  // namespace

void leggiset() {
    proteggi("leggiset", [] {
        FileTrovato trovato = trova_impostazioni();
        FileTesto& f = trovato.file;
        // Line 1 is never used as read: the program folder is where the file
        // was found, even when a later line cannot be read.
        f.riga();
        dir_programma = trovato.cartella;
        for (auto* t : {&percorso_db_salvato, &file_razioni, &file_formule, &font_stampa_nome, &font_stampa_dim})
            *t = f.riga();
        for (auto* v : {&linee_stampa, &valore_riservato, &margine_sinistro, &margine_destro, &margine_alto,
                        &margine_basso})
            *v = singola(f.numero());
        for (auto* t : {&nome_ditta, &localita, &nome_utente}) *t = f.riga();
        if (trovato.digitata) salvaset();
        font_stampa();
    });
}

void salvaset() {
    proteggi("salvaset", [] {
        std::vector<std::string> righe;
        for (auto* t : {&dir_programma, &percorso_db_salvato, &file_razioni, &file_formule, &font_stampa_nome,
                        &font_stampa_dim})
            righe.push_back(su_una_riga(*t));
        for (float v : {linee_stampa, valore_riservato, margine_sinistro, margine_destro, margine_alto,
                        margine_basso})
            righe.push_back(testo_numero(v));
        for (auto* t : {&nome_ditta, &localita, &nome_utente}) righe.push_back(su_una_riga(*t));
        scrivi_righe(dir_programma + nome_file_impostazioni, righe);
    });
}

void font_stampa() {
    proteggi("font_stampa", [] {
        std::vector<std::string> famiglie = print::famiglie_caratteri_stampante();
        if (famiglie.empty()) throw Errore(482, "Errore della stampante");
        bool trovato = false;
        for (const auto& nome : famiglie)
            if (nome == font_stampa_nome) trovato = true;
        if (trovato) {
            print::nome_carattere_stampante = font_stampa_nome;
        } else {
            avviso("Font " + font_stampa_nome + " non utilizzabile per questa stampante. Verrà settata con " +
                       famiglie[0],
                   "Errore");
            print::nome_carattere_stampante = famiglie[0];
        }
        print::dimensione_carattere_stampante = CSng(font_stampa_dim);
    });
}

void Chiama_rap_stampa() {
    proteggi("Chiama_rap_stampa", [] {
        FileTesto f(dir_programma + "rap_stmp");
        for (int i = 1; i <= 20; ++i) {
            rapporti_num[i] = f.voce();
            rapporti_den[i] = f.voce();
        }
    });
}

}  // namespace mangora
