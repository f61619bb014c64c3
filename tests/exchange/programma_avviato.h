#pragma once
// The program started on a copy of the shipped folder, waiting in its idle
// main window, with the feed databases a test works on beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "main_window/stato.h"
#include "main_window/mdi_alimenti.h"
#include "platform/db/db.h"
#include "support/avvio_programma.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {

// The scripted boxes, with the pauses of a progress listing answered OK
// by themselves and kept with what the panel and the label showed; the
// label under every box.
class DialoghiConPause : public DialoghiScriptati {
public:
    struct Pausa {
        std::string titolo;
        std::vector<ui::PictureBox::RigaStampata> righe;
        std::string etichetta;
    };
    std::vector<Pausa> pause;
    std::vector<std::string> etichette;
    int messaggio(const ui::Messaggio& m) override {
        etichette.push_back(MDIalimenti.Label2.Caption());
        if (m.testo != "Premi OK per proseguire") return DialoghiScriptati::messaggio(m);
        pause.push_back({m.titolo, MDIalimenti.Picture2.righe_stampate(), MDIalimenti.Label2.Caption()});
        return ui::risposta_ok;
    }
};

class ProgrammaAvviato : public ::testing::Test {
protected:
    struct Azzera {
        Azzera() { azzera_stato_programma(); }
    };
    ProgrammaAvviato() {
        avvia_programma();
        d.mostrati.clear();
    }
    ~ProgrammaAvviato() override { EXPECT_TRUE(d.finiti()); }

    // A file of the sub-folder "altri" (created), as a full path.
    std::string altro(const std::string& nome) const {
        std::filesystem::create_directories(cartella.percorso() / "altri");
        return (cartella.percorso() / "altri" / nome).string();
    }
    // A copy of a database of the program folder under `nome` in "altri".
    std::string copia(const std::string& sorgente, const std::string& nome) const {
        const std::string a = altro(nome);
        std::filesystem::copy_file(cartella.file(sorgente), a, std::filesystem::copy_options::overwrite_existing);
        return a;
    }
    // In place of the search window: the working mode each opening found.
    void registra_ricerca() {
        aggancio_ricerca.apri_ricerca = [this] { aperture.push_back(modo_lavoro); };
    }

    Azzera azzera;
    CartellaProgramma cartella;
    DialoghiConPause d;
    std::vector<int> aperture;
};

// The bytes of a file.
inline std::string contenuto(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// One value of a feed database file read through a connection of its own:
// field `campo` of feed `nrec` in `tabella`; Null when the feed is missing.
inline db::Valore valore(const std::string& file, const std::string& tabella, int nrec, const std::string& campo) {
    db::Database d = db::Database::apri(file);
    db::Recordset t = d.apri_tabella(tabella);
    t.indice("nrec");
    t.seek("=", nrec);
    return t.nomatch() ? db::Valore() : t(campo).valore();
}

// A feed of a test in the four value tables of an open feed database:
// classification and input fields by number; its pure and calculated rows
// hold 1 in field 1.
inline void scrivi_alimento(db::Database& d, int nrec, const std::vector<std::pair<int, db::Valore>>& classe,
                            const std::vector<std::pair<int, db::Valore>>& input) {
    const std::pair<const char*, std::vector<std::pair<int, db::Valore>>> righe[] = {
        {"dati_class", classe}, {"dati_inp", input}, {"dati_puri", {{1, 1}}}, {"dati_calc", {{1, 1}}}};
    for (const auto& [tabella, campi] : righe) {
        db::Recordset t = d.apri_tabella(tabella);
        t.add_new();
        t(0) = nrec;
        for (const auto& [campo, v] : campi) t(campo) = v;
        t.update();
    }
}

// A feed database that passes the check of its tables but does not open:
// its "dati_calc" is a table without the hidden row key the layer walks by.
inline std::string database_che_non_si_apre(const std::string& file) {
    db::Database x = db::Database::apri(file);
    x.elimina_tabella("dati_calc");
    x.esegui("CREATE TABLE dati_calc (nrec INTEGER PRIMARY KEY) WITHOUT ROWID");
    return file;
}

}  // namespace mangora::test
