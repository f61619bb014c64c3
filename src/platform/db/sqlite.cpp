// Prepared statements, SQLite errors as the program's errors, quoted names.
#include <cctype>
#include <cmath>

#include "platform/db/interno.h"
#include "platform/errore.h"

namespace mangora::db {

Istruzione::Istruzione(sqlite3* c, const std::string& sql) {
    const char* resto = nullptr;
    int rc = sqlite3_prepare_v2(c, sql.c_str(), static_cast<int>(sql.size()), &s_, &resto);
    // On a failed prepare SQLite leaves s_ null, so there is nothing to finalize before the error
    // is thrown.
    if (rc != SQLITE_OK) errore_sqlite(c, rc);
    // One statement at a time: a second one would silently not run.
    for (; resto && *resto; ++resto)
        if (!std::isspace(static_cast<unsigned char>(*resto)) && *resto != ';') {
            sqlite3_finalize(s_);  // no destructor runs for a constructor that throws
            throw Errore(err::chiamata_non_valida, "Una sola istruzione SQL per volta");
        }
}

// The reset must come first, because SQLite refuses to bind on a statement that is still running.
// Clearing makes a parameter left unbound Null instead of its former value.
void Istruzione::azzera() const {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
}

void Istruzione::lega(int i, const Valore& v) const {
    int rc;
    if (v.null()) {
        rc = sqlite3_bind_null(s_, i);
    } else if (v.numerico()) {
        double d = v.numero();
        // Whole numbers go as integers: keys of integer fields compare at once.
        if (d == std::trunc(d) && std::fabs(d) < 9e15)
            rc = sqlite3_bind_int64(s_, i, static_cast<sqlite3_int64>(d));
        else
            rc = sqlite3_bind_double(s_, i, d);
    } else {
        const std::string t = v.testo();
        // SQLITE_TRANSIENT makes SQLite copy the text, since t is gone before the statement runs.
        rc = sqlite3_bind_text(s_, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) errore_sqlite(sqlite3_db_handle(s_), rc);
}

// True leaves the statement on a row whose columns can be read; false means that it has finished.
// After an error it is reset, so it does not stay running.
bool Istruzione::passo() const {
    int rc = sqlite3_step(s_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqlite3_reset(s_);
    errore_sqlite(sqlite3_db_handle(s_), rc);
}

void Istruzione::esegui() const {
    while (passo()) {
    }
    sqlite3_reset(s_);
}

Valore Istruzione::colonna(int i) const {
    switch (sqlite3_column_type(s_, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return Valore(static_cast<double>(sqlite3_column_int64(s_, i)));
    case SQLITE_FLOAT:
        return Valore(sqlite3_column_double(s_, i));
    default: {
        // The text is asked for before its length, because the conversion to text can change the
        // number of bytes. Taking the length from SQLite keeps zero bytes inside the text.
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(s_, i));
        return Valore(std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s_, i))));
    }
    }
}

// Ends in a throw on each path, which passo relies on, having nothing to return after the call.
void errore_sqlite(sqlite3* c, int rc) {
    const std::string dettaglio = c ? sqlite3_errmsg(c) : sqlite3_errstr(rc);
    // Errors about the file name it; in the program a connection has one.
    const char* file = c ? sqlite3_db_filename(c, "main") : nullptr;
    const std::string_view percorso = file ? file : "";
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, gives 19. The duplicate
    // key test needs the full code, so the connection must have extended result codes turned on.
    switch (rc & 0xFF) {
    case SQLITE_CONSTRAINT:
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY) throw Errore(err::chiave_duplicata);
        break;
    case SQLITE_NOTADB:
        throw errore_file(err::database_non_riconosciuto, percorso);
    case SQLITE_CORRUPT:
        throw errore_file(err::database_danneggiato, percorso);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw errore_file(err::file_in_uso, percorso);
    case SQLITE_READONLY:
        throw errore_file(err::sola_lettura, percorso);
    case SQLITE_CANTOPEN:
        throw errore_file(err::database_non_trovato, percorso);
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PERM:
        throw Errore(err::errore_motore_db, errore_file(err::errore_motore_db, percorso).what() + (": " + dettaglio));
    }
    throw Errore(err::errore_motore_db, messaggio_errore(err::errore_motore_db) + ": " + dettaglio);
}

// Unlike Istruzione this accepts several statements in one text. Rows they produce are dropped.
void esegui_sql(sqlite3* c, const std::string& sql) {
    int rc = sqlite3_exec(c, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) errore_sqlite(c, rc);
}

void verifica_nome(std::string_view nome) {
    // Names as the engine allowed them: no control characters, quotes,
    // brackets, points, exclamation marks or accents grave; no leading blank.
    bool ok = !nome.empty() && nome.size() <= 64 && nome.front() != ' ';
    for (char ch : nome) {
        auto u = static_cast<unsigned char>(ch);
        if (u < 32 || ch == '"' || ch == '[' || ch == ']' || ch == '.' || ch == '!' || ch == '`') ok = false;
    }
    if (!ok) throw Errore(err::nome_non_valido, "'" + std::string(nome) + "' non è un nome valido");
}

// A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier early.
std::string quota(std::string_view nome) {
    std::string r = "\"";
    for (char c : nome) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

// SQLite keeps index names in one space for the whole database, so the table name goes in front.
// verifica_nome refuses points, which keeps the joined name unambiguous for names it has passed.
std::string nome_indice_sql(std::string_view tabella, std::string_view indice) {
    return std::string(tabella) + "." + std::string(indice);
}

std::string minuscolo(std::string_view s) {
    std::string r(s);
    // Folds ASCII letters alone, whatever the locale: accented capitals stay as they are and
    // differ from their small forms.
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return r;
}

}  // namespace mangora::db
