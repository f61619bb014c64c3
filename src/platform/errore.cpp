#include "platform/errore.h"

#include <map>

namespace mangora {

std::string messaggio_errore(int numero) {
    static const std::map<int, std::string> testi = {
        {err::chiamata_non_valida, "Chiamata di routine o argomento non validi"},
        {err::overflow, "Overflow"},
        {err::memoria_esaurita, "Memoria esaurita"},
        {err::indice_fuori_intervallo, "Indice non compreso nell'intervallo"},
        {err::divisione_per_zero, "Divisione per zero"},
        {err::tipo_non_corrispondente, "Tipo non corrispondente"},
        {err::file_non_trovato, "Impossibile trovare il file"},
        {err::file_gia_aperto, "File già aperto"},
        {err::errore_io, "Errore di I/O sul dispositivo"},
        {err::disco_pieno, "Disco pieno"},
        {err::file_esistente, "File già esistente"},
        {err::fine_file, "Input oltre la fine del file"},
        {err::permesso_negato, "Autorizzazione negata"},
        {err::accesso_percorso, "Errore di accesso al percorso/file"},
        {err::percorso_non_trovato, "Impossibile trovare il percorso"},
        {err::oggetto_non_impostato, "Variabile oggetto o variabile del blocco With non impostata"},
        {err::uso_non_valido_di_null, "Utilizzo non valido di Null"},
        {err::campo_troppo_piccolo, "Campo troppo piccolo per accettare la quantità di dati che si è tentato di aggiungere"},
        {err::aggiornamento_senza_addnew, "Update o CancelUpdate senza AddNew o Edit"},
        {err::nessun_record_corrente, "Nessun record corrente"},
        {err::campo_non_trovato, "Elemento non trovato in questo insieme"},
        {err::tabella_non_trovata, "Impossibile trovare la tabella o la query di input"},
        {err::tabella_esistente, "La tabella esiste già"},
        {err::campo_esistente, "Impossibile definire il campo più di una volta"},
        {err::indice_esistente, "L'indice esiste già"},
        {err::indice_non_trovato, "Indice non valido per questa tabella"},
        {err::database_non_riconosciuto, "Formato di database non riconosciuto"},
        {err::file_in_uso, "Impossibile utilizzare il file: file già in uso"},
        {err::tabella_aperta, "Impossibile bloccare la tabella: è attualmente in uso"},
        {err::chiave_duplicata, "Impossibile eseguire l'operazione: chiave duplicata"},
        {err::foglio, "Errore del foglio di calcolo"},
        {err::errore_motore_db, "Errore del motore di database"},
        {err::transazione_annidata, "Impossibile iniziare la transazione: una transazione è già in corso"},
        {err::indice_non_impostato, "Operazione non valida senza un indice corrente"},
        {err::database_non_trovato, "Impossibile trovare il file di database"},
        {err::sola_lettura, "Impossibile aggiornare. Il database o l'oggetto è di sola lettura"},
        {err::commit_senza_begintrans, "CommitTrans o Rollback senza BeginTrans"},
        {err::database_danneggiato, "Impossibile aprire il database: il file potrebbe essere danneggiato"},
        {err::nome_non_valido, "Nome non valido"},
        {err::segnalibro_non_valido, "Segnalibro non valido"},
        {err::record_eliminato, "Record eliminato"},
        {err::database_esistente, "Il database esiste già"},
        {err::operazione_non_supportata, "Operazione non supportata per questo tipo di oggetto"},
        {err::nessun_campo, "Impossibile aggiungere la tabella: nessun campo definito"},
        {err::conversione_dati, "Errore di conversione del tipo di dati"},
    };
    auto it = testi.find(numero);
    return it != testi.end() ? it->second : "Errore definito dall'applicazione o dall'oggetto";
}

Errore::Errore(int numero, const std::string& messaggio)
    : std::runtime_error(messaggio.empty() ? messaggio_errore(numero) : messaggio), numero_(numero) {}

Errore errore_file(int numero, std::string_view percorso, int riga) {
    std::string dove = percorso.empty() ? "" : "file: " + std::string(percorso);
    if (riga > 0) dove += (dove.empty() ? "riga " : ", riga ") + std::to_string(riga);
    return Errore(numero, messaggio_errore(numero) + " (" + dove + ")");
}

}  // namespace mangora
