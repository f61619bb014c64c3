#include "exchange/brill_format_comune.h"

#include "core/avvisi.h"
#include "exchange/scelta_file.h"
#include "platform/numeri.h"

namespace mangora {

std::optional<std::string> scegli_file_formulatore(Formulatore programma) {
    if (programma == Formulatore::brill) return scegli_nome_file(1, filtro_cartelle_lette, "xlsx");
    return scegli_nome_file(1, " (txt)|*.txt", "txt");
}

std::vector<std::string> voci_riga(FileTesto& file, int usate) {
    std::vector<std::string> voci;
    for (int i = 0; i < usate; ++i) voci.push_back(file.voce());
    file.voce();
    return voci;
}

void salta_righe(FileTesto& file, int righe) {
    for (int i = 0; i < righe; ++i) file.riga();
}

void avviso_aggiornati(int quanti, const std::string& cosa, const std::string& titolo) {
    avviso_ok("Aggiornato  " + std::to_string(quanti) + " " + cosa, titolo);
}

namespace {

// The count of a record's entries: a whole number of digits from 0 to
// max_voci_format, checked before anything of the record is written.
int conteggio_voci(FileTesto& f, const std::string& percorso) {
    const int riga = f.riga_corrente();
    const std::string testo = Trim(voci_riga(f, 1)[0]);
    const bool cifre = !testo.empty() && testo.size() <= 3 &&
                       testo.find_first_not_of("0123456789") == std::string::npos;
    if (!cifre || std::stoi(testo) > max_voci_format)
        throw Errore(err::tipo_non_corrispondente,
                     "Il numero di voci alla riga " + std::to_string(riga) + " del file " + percorso +
                         " non è un numero intero da 0 a " + std::to_string(max_voci_format) +
                         ": importazione interrotta.");
    return std::stoi(testo);
}

}  // namespace

void leggi_format(const std::string& percorso, int righe_dopo,
                  const std::function<void(FileTesto&, const TestaFormat&)>& record) {
    FileTesto f(percorso);
    salta_righe(f, 8);
    do {
        TestaFormat testa;
        testa.codice = voci_riga(f, 1)[0];
        voci_riga(f, 1);
        salta_righe(f, CInt(valore_convertito(voci_riga(f, 1)[0])) + righe_dopo);
        testa.voci = conteggio_voci(f, percorso);
        record(f, testa);
    } while (!f.eof());
}

double valore_convertito(const sheet::Valore& cella) {
    if (cella.tipo == sheet::Valore::Tipo::numero) return cella.numero;
    return valore_convertito(cella.testo);
}

double valore_convertito(const std::string& testo) { return Val(testo); }

float valore_marcato_importato(float v) {
    // Single times a whole number stays single, as in valore_marcato.
    const float millesimi = v * 1000.0f;
    return singola(Int((Int(millesimi) / 1000 + 0.00033) * 10000) / 10000);
}

}  // namespace mangora
