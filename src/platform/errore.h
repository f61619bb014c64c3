#pragma once
// Errors of the program: a number and a message, as the user sees them in
// the error report. Numbers follow the platform the program was born on, so
// that texts and checks that quote a number keep meaning the same thing.
#include <stdexcept>
#include <string>
#include <string_view>

namespace mangora {

namespace err {
inline constexpr int chiamata_non_valida = 5;      // invalid procedure call or argument
inline constexpr int overflow = 6;
inline constexpr int memoria_esaurita = 7;
inline constexpr int indice_fuori_intervallo = 9;
inline constexpr int divisione_per_zero = 11;
inline constexpr int tipo_non_corrispondente = 13;
inline constexpr int file_non_trovato = 53;
inline constexpr int file_gia_aperto = 55;
inline constexpr int errore_io = 57;
inline constexpr int disco_pieno = 61;
inline constexpr int fine_file = 62;
inline constexpr int file_esistente = 58;
inline constexpr int permesso_negato = 70;
inline constexpr int accesso_percorso = 75;        // path/file access error
inline constexpr int percorso_non_trovato = 76;
inline constexpr int oggetto_non_impostato = 91;
inline constexpr int uso_non_valido_di_null = 94;
inline constexpr int campo_troppo_piccolo = 3163; // value longer than the Text(n) field
inline constexpr int aggiornamento_senza_addnew = 3020;
inline constexpr int nessun_record_corrente = 3021;
inline constexpr int campo_non_trovato = 3265;
inline constexpr int tabella_non_trovata = 3078;
inline constexpr int tabella_esistente = 3010;
inline constexpr int campo_esistente = 3191;
inline constexpr int indice_esistente = 3284;
inline constexpr int indice_non_trovato = 3800;
inline constexpr int database_non_riconosciuto = 3343;
inline constexpr int file_in_uso = 3045;
inline constexpr int tabella_aperta = 3211;         // table locked: a definition change with the table open
inline constexpr int chiave_duplicata = 3022;
inline constexpr int foglio = 1004;                 // spreadsheet operation failed
inline constexpr int errore_motore_db = 3000;       // database engine failure (the detail follows)
inline constexpr int transazione_annidata = 3003;
inline constexpr int indice_non_impostato = 3019;  // seek without a current index
inline constexpr int database_non_trovato = 3024;
inline constexpr int sola_lettura = 3027;
inline constexpr int commit_senza_begintrans = 3034;
inline constexpr int database_danneggiato = 3049;
inline constexpr int nome_non_valido = 3125;
inline constexpr int segnalibro_non_valido = 3159;
inline constexpr int record_eliminato = 3167;
inline constexpr int database_esistente = 3204;
inline constexpr int operazione_non_supportata = 3251;
inline constexpr int nessun_campo = 3264;
inline constexpr int conversione_dati = 3421;
}

// The standard message text of an error number (Italian); a generic text for
// numbers without one of their own.
std::string messaggio_errore(int numero);

class Errore : public std::runtime_error {
public:
    // With no message, the standard text of the number.
    explicit Errore(int numero, const std::string& messaggio = {});
    int numero() const { return numero_; }
private:
    int numero_;
};

// An error about a file: the standard text of the number followed by the
// file and, when given (from 1), the line, so the user knows what to look at.
Errore errore_file(int numero, std::string_view percorso, int riga = 0);

}  // namespace mangora
