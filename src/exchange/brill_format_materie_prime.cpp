// Raw-material data from a Brill workbook or a Format text file into the
// matching feeds of the active feed database. An entry of the file (a
// Brill header column, a Format parameter line) is matched to a parameter
// by the parameter's external name ("Brill"); each feed is found by its
// code, confirmed by the user and written whole or not at all. The values
// being written are kept in rows 2 to 4 (input, pure, calculated) of the
// shared value matrix, by field, where the recalculation of the pure values
// finds them; no workspace is open while these imports run, and every
// workspace loads the matrix again when it opens.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/avvisi.h"
#include "core/formule_in_database.h"
#include "core/salvataggio_alimento.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "exchange/brill_format.h"
#include "exchange/brill_format_comune.h"
#include "exchange/foglio_scambio.h"
#include "exchange/righe_messaggio.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/ui/dialoghi.h"
#include "search/clessidra.h"

namespace mangora {

namespace {

constexpr int max_voci_riconosciute = 300;  // entries whose name may match a parameter

// The parameter an entry's name matches (kind 0: none).
struct Parametro {
    int tipo = 0;
    int posizione = 0;
};

// One entry of a feed: the parameter its name matches and its value.
struct Voce {
    Parametro parametro;
    std::string nome;
    double valore = 0;
};

struct Importazione {
    Formulatore programma;
    bool su_secco = true;
    std::string titolo;  // of the confirmations and of the count
    int& aggiornati;
};

// The first position of each kind whose external name equals `nome`
// exactly; a later kind's match replaces an earlier one.
Parametro parametro_di(const std::string& nome) {
    Parametro trovato;
    if (nome.empty()) return trovato;
    for (int k = 1; k <= 4; ++k)
        for (int p = 1; p <= n_param_tipo[k]; ++p)
            if (nome_brill_par[k].at(p) == nome) {
                trovato = {k, p};
                break;
            }
    return trovato;
}

// Error 9 at an entry past the room of the entry map.
void fuori_limite(int voce, int limite) {
    if (voce > limite)
        throw Errore(err::indice_fuori_intervallo,
                     "Il file ha più di " + std::to_string(limite) + " voci di parametri: importazione interrotta.");
}

// The power of ten of a parameter; an empty factor counts as 0 (factor 1).
double fattore(const Parametro& p) {
    const std::string& f = fattore_brill_par[p.tipo].at(p.posizione);
    return f.empty() ? 0 : CDbl(f);
}

// The external names of the entries of one kind, each followed by "-".
std::string elenco(const std::vector<Voce>& voci, int tipo) {
    std::string nomi;
    for (const Voce& v : voci)
        if (v.parametro.tipo == tipo) nomi += v.nome + "-";
    return nomi;
}

db::Recordset& riga_in_modifica(int tipo, int nrec) {
    db::Recordset& t = tab_dati[tipo];
    t.indice("nrec");
    t.seek("=", nrec);
    if (t.nomatch()) throw Errore(err::nessun_record_corrente);
    t.edit();
    return t;
}

float marcato_se_presente(float v) { return v > 0.001 ? valore_marcato(v) : v; }

// The values a Format file never carries, derived from those written.
void derivati_format() {
    auto& in = valori_alimenti[2];
    auto& calc = valori_alimenti[4];
    calc[77] = valore_marcato_importato(singola(static_cast<double>(in[10]) + in[11]));
    if (in[2] > 0) {
        const double pg = in[2];
        calc[92] = valore_marcato_importato(singola(calc[73] * static_cast<double>(calc[59]) / pg + calc[25] * 8.0 / 100));
        calc[93] = valore_marcato_importato(singola(calc[73] * static_cast<double>(calc[67]) / pg + calc[25] * 2.5 / 100));
    }
}

// Feed `nrec` rewritten: every stored value above 0.001 marked again with
// digit 1, empty fields 0, each positive entry scaled, turned to dry matter
// when given as fed (not the dry matter itself, not a pure value) and
// marked with digit 3; then its pure values recomputed and marked.
void scrivi_alimento(int nrec, const std::vector<Voce>& voci, const Importazione& imp) {
    // Fields past a kind's configured ones read 0, never a value of the
    // previous feed or of the last ration.
    for (int k = 2; k <= 4; ++k) valori_alimenti[k].fill(0);
    std::optional<double> sostanza_secca;
    db::Transazione transazione(db_alimenti);
    for (int k = 2; k <= 4; ++k) {
        db::Recordset& riga = riga_in_modifica(k, nrec);
        auto& lavoro = valori_alimenti[k];
        for (int j = 1; j <= n_param_tipo[k]; ++j) {
            const db::Valore v = riga(j);
            lavoro.at(j) = marcato_se_presente(v.null() ? 0.0f : v.singola());
        }
        for (const Voce& voce : voci) {
            if (voce.parametro.tipo != k || !(voce.valore > 0)) continue;
            const int campo = static_cast<int>(campo_dati_par[k].at(voce.parametro.posizione));
            double x = voce.valore;
            if (k == 2 && campo == 1) sostanza_secca = x;
            x *= std::pow(10.0, fattore(voce.parametro));
            if (!imp.su_secco && sostanza_secca && *sostanza_secca > 0 && k != 3 && (k == 4 || campo > 1))
                x = x / *sostanza_secca * 100;
            lavoro.at(campo) = valore_marcato_importato(singola(x));
        }
        if (imp.programma == Formulatore::format && k == 4) derivati_format();
        for (int j = 1; j <= n_param_tipo[k]; ++j) riga(j) = lavoro[j];
        riga.update();
    }
    aggiorna_dati_puri();
    db::Recordset& puri = riga_in_modifica(3, nrec);
    for (int j = 1; j <= n_param_tipo[3]; ++j) {
        float& v = valori_alimenti[3][j];
        v = marcato_se_presente(v);
        puri(j) = v;
    }
    puri.update();
    transazione.conferma();
}

// One feed of the file: found by its code (the first the code index gives),
// confirmed, written.
void importa_alimento(const std::string& codice, const std::vector<Voce>& voci, Importazione& imp) {
    db::Recordset& classe = tab_dati[1];
    classe.indice("codice");
    classe.seek("=", codice);
    const bool brill = imp.programma == Formulatore::brill;
    if (classe.nomatch()) {
        avviso(brill ? righe_messaggio({"Alimento con codice: " + codice + " non trovato nel database attivo di Mangora",
                                        "I dati di questo alimento presenti nel foglio di calcolo non verranno "
                                        "considerati",
                                        "Per importare i dati di questo alimento occorre prima classificare "
                                        "l'alimento attraverso le procedure di Mangora (DataBase/Aggiungi alimento)"})
                     : righe_messaggio({"Alimento con codice: " + codice + " non trovato nel database attivo di Mangora",
                                        "Per importare i dati di questo alimento occorre prima classificare "
                                        "l'alimento attraverso le procedure di Mangora (DataBase/Aggiungi alimento)"}),
               "Messaggio");
        return;
    }
    const int nrec = static_cast<int>(classe(0).numero());
    const std::string nome = classe("1").testo_o_vuoto() + "-" + classe("2").testo_o_vuoto() + "-" +
                             classe("3").testo_o_vuoto();
    if (avviso_si_no(righe_messaggio({"Trovato nel Database attivo di Mangora l'alimento con codice: " + codice,
                                      "I dati verranno aggiornati nell'alimento con nrec: " + std::to_string(nrec) +
                                          "-" + nome,
                                      "Verranno aggiornati i seguenti parametri: ",
                                      "Parametri di Input: " + elenco(voci, 2), "Parametri Puri: " + elenco(voci, 3),
                                      "Parametri Calcolati: " + elenco(voci, 4),
                                      "Occorre infine tenere presente che i parametri puri verranno automaticamente "
                                      "aggiornati in base ai valori dei parametri di input e calcolati",
                                      "Vuoi aggiornare i dati nel database attivo di Mangora?"}),
                     imp.titolo) != ui::risposta_si)
        return;
    scrivi_alimento(nrec, voci, imp);
    ++imp.aggiornati;
}

// Brill: the header row (from column 3 to its first empty cell) names the
// parameters once for every feed; each row from 2 is a feed, up to the first
// empty code.
void da_brill(const std::string& file, Importazione& imp) {
    FoglioInUso foglio(3, file);
    sheet::Cartella& c = foglio.cartella();
    std::vector<std::pair<int, Voce>> colonne;
    for (int colonna = 3;; ++colonna) {
        const sheet::Valore nome = c.valore(1, colonna);
        if (cella_vuota(nome)) break;
        if (nome.tipo != sheet::Valore::Tipo::testo) continue;  // a number is no name
        const Parametro p = parametro_di(nome.testo);
        if (p.tipo == 0) continue;
        fuori_limite(colonna, max_voci_riconosciute);
        colonne.push_back({colonna, {p, nome.testo}});
    }
    for (int riga = 2; !cella_vuota(c.valore(riga, 1)); ++riga) {
        std::vector<Voce> voci;
        for (const auto& [colonna, voce] : colonne)
            voci.push_back({voce.parametro, voce.nome, valore_convertito(c.valore(riga, colonna))});
        importa_alimento(c.testo(riga, 1), voci, imp);
    }
    avviso_aggiornati(imp.aggiornati, "alimenti", imp.titolo);
}

// Format: one record per feed, whose information lines are followed by 3
// more, then per entry a number, the value and the parameter's name. A feed
// without a code is passed over.
void da_format(const std::string& file, Importazione& imp) {
    leggi_format(file, 3, [&imp](FileTesto& f, const TestaFormat& testa) {
        std::vector<Voce> voci;
        for (int e = 1; e <= testa.voci; ++e) {
            const std::vector<std::string> v = voci_riga(f, 3);
            const Parametro p = parametro_di(v[2]);
            if (p.tipo != 0) fuori_limite(e, max_voci_riconosciute);
            voci.push_back({p, v[2], valore_convertito(v[1])});
        }
        if (!testa.codice.empty()) importa_alimento(testa.codice, voci, imp);
    });
    avviso_aggiornati(imp.aggiornati, "alimenti", imp.titolo);
}

int importa_materie_prime(Formulatore programma) {
    const bool brill = programma == Formulatore::brill;
    int aggiornati = 0;
    proteggi(brill ? "Importa_mp_brill" : "Importa_mp_format", [&] {
        const std::string spiegazione =
            brill ? righe_messaggio(
                        {"Si consiglia di preparare un foglio di calcolo nel formato corretto.", "Ricorda inoltre che: ",
                         "- la prima riga del foglio di calcolo è riservata al nome dei parametri",
                         "- la prima colonna è riservata al codice dell'alimento",
                         "- il corrispondente alimento nel database di Mangora viene individuato mediante il codice",
                         "- la seconda colonna è riservata al nome dell'alimento",
                         "- la prima casella vuota nella prima colonna indica la fine degli alimenti da importare",
                         "- se nel database di Mangora ci sono più alimenti con lo stesso codice verrà aggiornato il "
                         "primo",
                         "- verranno aggiornati i dati SOLO NEL DATABASE ATTIVO",
                         "- i valori nel foglio di calcolo vengono moltiplicati x 10^coeff (coeff impostato in "
                         "configura)",
                         "Hai preparato il file correttamente e vuoi procedere?"})
                  : righe_messaggio(
                        {"Preparare un file .txt corretto.", "Ricorda inoltre che: ",
                         "- le prime 8 righe contengono informazioni generali",
                         "- i campi delle due righe successive contengono il codice ed il nome del 1° alimento",
                         "- il numero del campo successivo indica quanti campi sono impegnati per informazioni "
                         "generali sull'alimento",
                         "- ci sono poi 3 campi con 0",
                         "- il numero successivo indica quanti parametri sono riportati per quell'alimento",
                         "- per ogni parametro ci sono 3 dati: un numero, il dato ed il nome del parametro",
                         "- se nel database di Mangora ci sono più alimenti con lo stesso codice verrà aggiornato il "
                         "primo",
                         "-  verranno aggiornati i dati SOLO NEL DATABASE ATTIVO",
                         "- i valori del file TXT vengono moltiplicati x 10^coeff (coeff impostato in configura)", "",
                         "Vuoi procedere?"});
        if (avviso_si_no(spiegazione, brill ? "Importa dati materie prime da foglio di calcolo ed aggiornamento "
                                              "database attivo"
                                            : "Importa dati materie prime ed aggiornamento database attivo") !=
            ui::risposta_si)
            return;
        const int secco = avviso_si_no_annulla(
            righe_messaggio({brill ? "I dati nel foglio di calcolo sono riferiti al secco?"
                                   : "I dati nel file sono riferiti al secco?",
                             "Nel caso di dati su tal quale occorre ricordare che:",
                             "- la prima colonna dei parametri chimico-nutrizionali deve contenere il dato di s.s.",
                             "- per ogni alimento ci deve essere il valore di s.s. (se manca il dato i valori dei "
                             "parametri chimico-nutrizionali non vengono trasformati)",
                             "- i valori dei parametri puri (in base database Mangora) non verranno trasformati",
                             "Rispondi SI se i dati sono sul secco e NO se sono sul tal quale"}),
            "Importazione caratteristiche materie prime");
        if (secco == ui::risposta_annulla) return;
        const std::optional<std::string> file = scegli_file_formulatore(programma);
        if (!file) return;
        Clessidra clessidra;
        Importazione imp{programma, secco == ui::risposta_si,
                         brill ? "Aggiornamento database con dati da foglio di calcolo"
                               : "Aggiornamento database con dati da file .txt",
                         aggiornati};
        // What an error leaves: the feeds updated before it stay so, and
        // the user is told how many.
        try {
            if (brill)
                da_brill(*file, imp);
            else
                da_format(*file, imp);
        } catch (const std::exception& e) {
            throw con_aggiunta(e, aggiornati == 0 ? std::string("Nessun alimento è stato aggiornato.")
                                                  : "Gli alimenti aggiornati prima dell'errore restano aggiornati: " +
                                                        std::to_string(aggiornati));
        }
    });
    return aggiornati;
}

}  // namespace

int Importa_mp_brill() { return importa_materie_prime(Formulatore::brill); }
int Importa_mp_format() { return importa_materie_prime(Formulatore::format); }

}  // namespace mangora
