#pragma once
// Databases of the program (feed database, set files, requirement database):
// a small layer over SQLite with the behaviour the program relies on from the
// engine it was designed for: table cursors with named indexes and seeks,
// fields by name and by ordinal, declared Access types enforced on write,
// stored order kept, text keys compared without regard to case.
//
// Handles are shared: copying a Database or a Recordset copies the handle,
// assigning one replaces it, as the program's global handles expect.
//
// In the file: each table's hidden insertion-order key is SQLite's rowid;
// declared types are BOOLEAN, TINYINT (Byte), SMALLINT (Integer), INTEGER
// (Long), CURRENCY, REAL (Single), DOUBLE, DATETIME, TEXT(n) and LONGTEXT
// (Memo); text fields carry COLLATE MANGORA, the collation of text keys that
// every connection of the layer registers (so only the layer can write such
// a file); index "i" of table "t" is the SQLite index "t.i". Writes outside a
// transaction are committed at once, through the rollback journal and onto
// the disk, so a plain copy of a closed or open file is whole. Files come
// from outside: their triggers and views may use only harmless functions.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mangora::db {

// Access field types, kept in the schema and enforced on write.
enum class Tipo { Boolean, Byte, Integer, Long, Currency, Single, Double, Date, Text, Memo };

// Patterns typed by the user: "*" any run of characters, "?" any one
// character, "#" any one digit, "[...]" any one of the listed characters
// ("[a-f]" a range, "[!...]" any but those; "[*]" a literal star); every
// other character stands for itself, letter case not counting (accented
// letters included). A "[" that is never closed stands for itself. In SQL
// the function funzione_modello(text, pattern) gives 1 or 0 (Null for a
// Null argument), so a pattern reaches a query only as a bound value.
inline constexpr const char* funzione_modello = "CORRISPONDE";
bool corrisponde_modello(std::string_view testo, std::string_view modello);

// A field value: Null, a number or a text. Null is distinct from "" and 0.
class Valore {
public:
    Valore() = default;
    Valore(double v) : v_(v) {}
    Valore(float v) : v_(static_cast<double>(v)) {}
    Valore(int v) : v_(static_cast<double>(v)) {}
    Valore(long v) : v_(static_cast<double>(v)) {}
    Valore(long long v) : v_(static_cast<double>(v)) {}
    Valore(std::string v) : v_(std::move(v)) {}
    Valore(const char* v) : v_(std::string(v)) {}
    Valore(std::string_view v) : v_(std::string(v)) {}

    bool null() const { return std::holds_alternative<std::monostate>(v_); }
    bool numerico() const { return std::holds_alternative<double>(v_); }
    bool testuale() const { return std::holds_alternative<std::string>(v_); }

    // Null raises error 94; a text that is not a number raises error 13.
    double numero() const;
    float singola() const { return static_cast<float>(numero()); }
    // Null raises error 94; a number gives its shortest decimal text.
    std::string testo() const;
    // "" for Null, as the program's `"" & campo` idiom does.
    std::string testo_o_vuoto() const;

    bool operator==(const Valore&) const = default;

private:
    std::variant<std::monostate, double, std::string> v_;
};

// Date fields store the engine's day number (days from 30/12/1899, the time
// as its fraction) and read as Italian text "gg/mm/aaaa", with " hh:mm:ss"
// when the time is not midnight. They take a day number or such a text (or
// "aaaa-mm-gg"). numero_data gives the day number of a date value (error
// 3421 when it is no date), testo_data the text of a day number.
double numero_data(const Valore& v);
std::string testo_data(double giorno);

struct DefCampo {
    std::string nome;
    Tipo tipo = Tipo::Text;
    int dimensione = 255;  // characters, for Text only
};

struct DefIndice {
    std::string nome;
    std::vector<std::string> campi;
    bool primario = false;
    bool unico = false;
};

class Recordset;
class Database;

// A field of the current record: reads as a Valore, takes a Valore while the
// recordset is in AddNew or Edit mode.
class CampoRif {
public:
    CampoRif(Recordset& rs, int ordinale) : rs_(rs), ord_(ordinale) {}
    operator Valore() const;
    Valore valore() const;
    CampoRif& operator=(const Valore& v);
    // rs("a") = altro("b") copies the value.
    CampoRif& operator=(const CampoRif& altro) { return *this = altro.valore(); }
    CampoRif(const CampoRif&) = default;
    double numero() const { return valore().numero(); }
    float singola() const { return valore().singola(); }
    std::string testo() const { return valore().testo(); }
    std::string testo_o_vuoto() const { return valore().testo_o_vuoto(); }
    bool null() const { return valore().null(); }
private:
    Recordset& rs_;
    int ord_;
};

enum class ModoModifica { nessuno, modifica, aggiunta };

// A table cursor (or, from `query`, a read-only snapshot of a query's rows).
// Without an index it walks the rows in stored order (insertion order);
// with an index it walks them in key order.
class Recordset {
public:
    Recordset();
    bool aperto() const;
    void chiudi();
    const std::string& nome_tabella() const;

    // Fields: count, names and types in stored order. Ordinal 0 is the first
    // field; the hidden insertion-order key never counts.
    int numero_campi() const;
    std::string nome_campo(int ordinale) const;
    DefCampo def_campo(int ordinale) const;
    bool ha_campo(std::string_view nome) const;  // exact, letter case included
    int ordinale(std::string_view nome) const;   // error 3265 if missing

    CampoRif operator()(std::string_view nome) { return CampoRif(*this, ordinale(nome)); }
    CampoRif operator()(int ordinale) { return CampoRif(*this, ordinale); }
    Valore leggi(int ordinale) const;
    void scrivi(int ordinale, const Valore& v);

    // Index and seek. Seek compares with "=", ">=", ">", "<=", "<" over the
    // index's fields (a prefix of them may be given); text keys match
    // without regard to case or trailing blanks. Null keys come first in the
    // order; a comparison seek finds no row that is Null on a sought field.
    void indice(const std::string& nome);  // "" = stored order; error 3800 if missing
    const std::string& indice() const;
    void seek(std::string_view confronto, const std::vector<Valore>& chiave);
    void seek(std::string_view confronto, const Valore& chiave) { seek(confronto, std::vector<Valore>{chiave}); }
    bool nomatch() const;

    void move_first();
    void move_last();
    void move_next();
    void move_previous();
    bool eof() const;
    bool bof() const;
    long record_count() const;

    // A bookmark is the hidden key of the current record.
    std::int64_t segnalibro() const;
    void vai_a(std::int64_t segnalibro);
    std::int64_t ultimo_modificato() const;

    // AddNew/Edit/Update/CancelUpdate/Delete. After AddNew + Update the
    // current record is the one that was current before AddNew. Update of an
    // edit and Delete raise error 3167 when another cursor deleted the row.
    void add_new();
    void edit();
    void update();
    void cancel_update();
    void elimina();  // Delete: the current record is removed; no record is current until a move
    ModoModifica modo_modifica() const;

    struct Stato;
    explicit Recordset(std::shared_ptr<Stato> s);
private:
    std::shared_ptr<Stato> s_;
};

class Database {
public:
    Database();
    // Opens an existing file: error 3024 when missing, 3343 when not a
    // database; errors about a file name it in their message.
    static Database apri(const std::string& percorso);
    // Opens an existing file read only: the file stays exactly as it is
    // (no journal rolled back, no mode changed) and every write is refused.
    // A file that a writer left inside a transaction does not open.
    static Database apri_lettura(const std::string& percorso);
    // Creates a new empty database file; error 3204 when the file exists.
    static Database crea(const std::string& percorso);
    // Copies the tables and indexes of `sorgente` (closed) into a new file
    // `destinazione`, rows in stored order; views and triggers stay behind.
    // The copy is then checked (it reads whole, each table of the source is
    // there with as many rows); a copy that fails is removed and the error
    // says so, so that no caller puts it in the place of the source.
    static void compatta(const std::string& sorgente, const std::string& destinazione);
    // Checks a database file and rebuilds its indexes.
    static void ripara(const std::string& percorso);
    // Replaces the database file `a` with a copy of `da` (copia_file; with
    // `nome_esatto` the name as given). The journal that SQLite leaves beside
    // a file whose writer died inside a transaction belongs to the content
    // being replaced and goes with it just before the rename: left there, the
    // next open would roll the old pages into the copy.
    static void sostituisci(const std::string& da, const std::string& a, bool nome_esatto = false);
    // Deletes a closed database file and whatever journal was left beside it.
    static void elimina(const std::string& percorso);

    bool aperto() const;
    void chiudi();
    const std::string& percorso() const;
    // Reads the whole file (pages, rows, indexes): error 3049, naming the
    // file, when it is damaged.
    void verifica_integrita();

    Recordset apri_tabella(const std::string& nome);  // error 3078 if missing
    // A read-only snapshot of a SELECT with bound parameters.
    Recordset query(const std::string& sql, const std::vector<Valore>& parametri = {});
    // A statement with bound parameters; returns the rows it changed.
    long esegui(const std::string& sql, const std::vector<Valore>& parametri = {});

    std::vector<std::string> tabelle() const;
    bool esiste_tabella(std::string_view nome) const;        // exact
    void crea_tabella(const std::string& nome, const std::vector<DefCampo>& campi);
    void elimina_tabella(const std::string& nome);
    // Table definitions change only with no cursor open on the table (error 3211).
    void aggiungi_campo(const std::string& tabella, const DefCampo& campo);
    void crea_indice(const std::string& tabella, const DefIndice& indice);
    std::vector<DefCampo> campi(const std::string& tabella) const;
    bool esiste_campo(const std::string& tabella, std::string_view campo) const;  // exact
    std::vector<DefIndice> indici(const std::string& tabella) const;
    bool esiste_indice(const std::string& tabella, std::string_view indice) const;  // exact

    // BeginTrans / CommitTrans / Rollback; one transaction at a time (error 3003).
    bool in_transazione() const;
    void inizia_transazione();
    void conferma_transazione();
    void annulla_transazione();
    // A part of the open transaction that can be undone alone (an SQL
    // savepoint): kept, it becomes part of the transaction; undone, the
    // transaction stands as it was where the part began. Error 3034 with no
    // transaction open.
    void inizia_parte();
    void conferma_parte();
    void annulla_parte();

    struct Stato;
private:
    static Database apri_file(const std::string& percorso, bool sola_lettura);
    std::shared_ptr<Stato> s_;
};

// For tests: runs with the path of a compacted copy once it is written,
// before it is checked; what it does stands for another writer on the copy.
inline std::function<void(const std::string&)> prova_copia_compattata;

inline Database apri(const std::string& percorso) { return Database::apri(percorso); }
inline Database crea(const std::string& percorso) { return Database::crea(percorso); }

// All-or-nothing writes, undone unless conferma() was called: a whole
// transaction (Transazione), or a part of one (ParteDiTransazione: many
// writes in one transaction, each part whole or not at all).
template <void (Database::*inizia)(), void (Database::*conferma_)(), void (Database::*annulla)()>
class TuttoONiente {
public:
    explicit TuttoONiente(Database& db) : db_(db) { (db_.*inizia)(); }
    ~TuttoONiente() { if (!fatta_) { try { (db_.*annulla)(); } catch (...) {} } }
    void conferma() { (db_.*conferma_)(); fatta_ = true; }
    TuttoONiente(const TuttoONiente&) = delete;
    TuttoONiente& operator=(const TuttoONiente&) = delete;
private:
    Database& db_;
    bool fatta_ = false;
};
using Transazione = TuttoONiente<&Database::inizia_transazione, &Database::conferma_transazione,
                                 &Database::annulla_transazione>;
using ParteDiTransazione = TuttoONiente<&Database::inizia_parte, &Database::conferma_parte, &Database::annulla_parte>;

}  // namespace mangora::db
