// Database files: open, create, schema, queries, transactions, compact, repair.
#include <filesystem>
#include <system_error>

#include "platform/db/interno.h"
#include "platform/errore.h"
#include "platform/file_testo.h"

namespace mangora::db {

namespace fs = std::filesystem;

namespace {

// Marks the files the layer creates (and gives a new file its first page).
constexpr const char* marca = "PRAGMA application_id = 1296125511; PRAGMA user_version = 1;";

// The open databases of the program, for the wait on a locked file.
std::vector<Database::Stato*>& registro() {
    static std::vector<Database::Stato*> r;
    return r;
}

// Cursors keep their statements running between moves, and so hold a read
// lock on their file. When another handle of the program on the same file
// wants to write, the cursors of the other handles let their statements go
// (they find their place again at the next move) and the write retries;
// locks held by other programs are waited for about two seconds.
int attesa_file(void* chi, int tentativi) {
    if (tentativi == 0) {
        for (auto* d : registro())
            if (d != chi) d->ferma_cursori();
        return 1;
    }
    if (tentativi > 40) return 0;
    sqlite3_sleep(50);
    return 1;
}

enum class Apertura { scrittura, creazione, lettura };

sqlite3* connetti(const std::string& percorso, Apertura modo, Database::Stato* chi = nullptr) {
    sqlite3* c = nullptr;
    const bool crea = modo == Apertura::creazione;
    const int flag = modo == Apertura::lettura ? SQLITE_OPEN_READONLY
                                               : SQLITE_OPEN_READWRITE | (crea ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(percorso.c_str(), &c, flag, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(c);
        throw errore_file(crea ? err::percorso_non_trovato : err::database_non_trovato, percorso);
    }
    try {
        sqlite3_extended_result_codes(c, 1);
        sqlite3_busy_handler(c, attesa_file, chi);
        registra_collazione(c);
        // Files come from outside (downloads, imports, a user's file): what
        // their schema holds (triggers, views) may use only harmless functions.
        esegui_sql(c, "PRAGMA trusted_schema = OFF");
        // Reading the schema tells a database from any other file.
        esegui_sql(c, "SELECT count(*) FROM sqlite_master");
        if (modo == Apertura::lettura) return c;
        // The rollback journal, even on a file that came in WAL mode, keeps
        // every commit inside the file itself, so a plain file copy is whole;
        // waiting for the disk at each commit keeps it whole through a power
        // loss or a system crash.
        esegui_sql(c, "PRAGMA journal_mode = DELETE");
        esegui_sql(c, "PRAGMA synchronous = FULL");
    } catch (...) {
        sqlite3_close_v2(c);
        throw;
    }
    return c;
}

// Deletes what SQLite keeps beside a database file: its rollback journal,
// and the log of a file in WAL mode with its shared index. A journal or a
// log left beside other content under the same name is replayed into it.
void togli_file_accanto(const std::string& percorso) {
    for (const char* suffisso : {"-journal", "-wal", "-shm"}) {
        const std::string f = percorso + suffisso;
        std::error_code ec;
        if (!fs::remove(f, ec) && ec) throw errore_file(err::permesso_negato, f);
    }
}

void verifica_file_database(const std::string& percorso) {
    std::error_code ec;
    if (!fs::is_regular_file(percorso, ec)) throw errore_file(err::database_non_trovato, percorso);
    // An empty file is no database, though SQLite would take it as one.
    if (fs::file_size(percorso, ec) == 0) throw errore_file(err::database_non_riconosciuto, percorso);
}

Istruzione con_parametri(sqlite3* c, const std::string& sql, const std::vector<Valore>& parametri) {
    Istruzione st(c, sql);
    if (sqlite3_bind_parameter_count(st.get()) != static_cast<int>(parametri.size()))
        throw Errore(err::chiamata_non_valida, "Numero di parametri non corrispondente alla query");
    for (std::size_t i = 0; i < parametri.size(); ++i) st.lega(static_cast<int>(i + 1), parametri[i]);
    return st;
}

std::vector<std::string> stringhe(sqlite3* c, const std::string& sql, const std::vector<Valore>& parametri) {
    Istruzione st = con_parametri(c, sql, parametri);
    std::vector<std::string> r;
    while (st.passo()) r.push_back(st.colonna(0).testo_o_vuoto());
    return r;
}

// The tables of a file in order of creation, without SQLite's own.
std::vector<std::string> tabelle_di(sqlite3* c) {
    return stringhe(
        c, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid", {});
}

// A compacted copy, before it may replace its source: it passes SQLite's
// integrity check and holds each table of the source with as many rows. A
// copy that another writer cut short or emptied would otherwise take the
// place of a good file.
void verifica_copia(const std::string& sorgente, const std::string& copia) {
    using Connessione = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
    try {
        verifica_file_database(copia);
        Connessione c(connetti(copia, Apertura::lettura), &sqlite3_close_v2);
        Connessione s(connetti(sorgente, Apertura::lettura), &sqlite3_close_v2);
        if (stringhe(c.get(), "PRAGMA integrity_check", {}) != std::vector<std::string>{"ok"})
            throw Errore(err::database_danneggiato);
        for (const std::string& t : tabelle_di(s.get())) {
            const std::string conta = "SELECT count(*) FROM " + quota(t);
            if (stringhe(c.get(), conta, {}) != stringhe(s.get(), conta, {})) throw Errore(err::database_danneggiato);
        }
    } catch (const Errore&) {
        throw Errore(err::database_danneggiato,
                     "La copia compattata di \"" + sorgente + "\" non è integra: il file non è stato sostituito.");
    }
}

// A field the engine could define: a valid name, a text size from 1 to 255.
void verifica_campo(const DefCampo& c) {
    verifica_nome(c.nome);
    if (c.tipo == Tipo::Text && (c.dimensione < 1 || c.dimensione > 255))
        throw Errore(err::chiamata_non_valida, "Dimensione non valida per il campo di testo '" + c.nome + "'");
}

}  // namespace

// ---- schema reading ----

std::string nome_tabella(sqlite3* c, std::string_view nome) {
    auto r = stringhe(c, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                      {Valore(nome)});
    return r.empty() ? std::string() : r.front();
}

std::vector<DefCampo> leggi_campi(sqlite3* c, const std::string& tabella) {
    Istruzione st = con_parametri(c, "SELECT name, type FROM pragma_table_info(?1) ORDER BY cid", {Valore(tabella)});
    std::vector<DefCampo> r;
    while (st.passo()) r.push_back(def_da_sql(st.colonna(0).testo(), st.colonna(1).testo_o_vuoto()));
    return r;
}

std::vector<DefIndice> leggi_indici(sqlite3* c, const std::string& tabella) {
    // In order of creation; the indexes SQLite makes for its own constraints are not the program's.
    Istruzione st = con_parametri(c,
                                  "SELECT m.name, l.\"unique\" FROM sqlite_master m JOIN pragma_index_list(?1) l "
                                  "ON l.name = m.name WHERE m.type = 'index' AND l.origin = 'c' ORDER BY m.rowid",
                                  {Valore(tabella)});
    std::vector<DefIndice> r;
    const std::string prefisso = minuscolo(nome_indice_sql(tabella, ""));
    while (st.passo()) {
        DefIndice d;
        std::string nome_sql = st.colonna(0).testo();
        d.nome = minuscolo(nome_sql.substr(0, prefisso.size())) == prefisso ? nome_sql.substr(prefisso.size()) : nome_sql;
        d.unico = st.colonna(1).numero() != 0;
        d.campi = stringhe(c, "SELECT name FROM pragma_index_info(?1) ORDER BY seqno", {Valore(nome_sql)});
        r.push_back(std::move(d));
    }
    return r;
}

// ---- state ----

Database::Stato::~Stato() { chiudi(); }

void Database::Stato::chiudi() {
    if (!conn) return;
    for (auto& w : recordset)
        if (auto r = w.lock()) r->chiudi();
    recordset.clear();
    if (in_transazione) sqlite3_exec(conn, "ROLLBACK", nullptr, nullptr, nullptr);
    std::erase(registro(), this);
    sqlite3_close_v2(conn);
    conn = nullptr;
}

void Database::Stato::ferma_cursori() {
    for (auto& w : recordset)
        if (auto r = w.lock(); r && r->aperto) r->ferma();
}

void Database::Stato::verifica_aperto() const {
    if (!conn) throw Errore(err::oggetto_non_impostato);
}

void Database::Stato::verifica_nessun_cursore(const std::string& tabella) const {
    if (cursori_aperti.count(minuscolo(tabella))) throw Errore(err::tabella_aperta);
}

// ---- Database ----

Database::Database() = default;

namespace {
Database::Stato& stato(const std::shared_ptr<Database::Stato>& s) {
    if (!s || !s->conn) throw Errore(err::oggetto_non_impostato);
    return *s;
}
}  // namespace

Database Database::apri(const std::string& percorso) { return apri_file(percorso, false); }

Database Database::apri_lettura(const std::string& percorso) { return apri_file(percorso, true); }

Database Database::apri_file(const std::string& percorso, bool sola_lettura) {
    verifica_file_database(percorso);
    Database d;
    d.s_ = std::make_shared<Stato>();
    d.s_->conn = connetti(percorso, sola_lettura ? Apertura::lettura : Apertura::scrittura, d.s_.get());
    d.s_->percorso = percorso;
    registro().push_back(d.s_.get());
    return d;
}

Database Database::crea(const std::string& percorso) {
    std::error_code ec;
    if (fs::exists(percorso, ec)) throw errore_file(err::database_esistente, percorso);
    Database d;
    d.s_ = std::make_shared<Stato>();
    d.s_->conn = connetti(percorso, Apertura::creazione, d.s_.get());
    d.s_->percorso = percorso;
    registro().push_back(d.s_.get());
    esegui_sql(d.s_->conn, marca);
    return d;
}

void Database::compatta(const std::string& sorgente, const std::string& destinazione) {
    // Opened by itself first, so that a file that is no database is named
    // in the error, rather than the copy that reads it.
    apri(sorgente).chiudi();
    std::error_code ec;
    if (fs::exists(destinazione, ec)) throw errore_file(err::database_esistente, destinazione);
    sqlite3* c = connetti(destinazione, Apertura::creazione);
    try {
        Istruzione att = con_parametri(c, "ATTACH DATABASE ?1 AS sorgente", {Valore(sorgente)});
        att.esegui();
        att = {};
        esegui_sql(c, marca);
        esegui_sql(c, "BEGIN");
        // Tables first, their rows in stored order, then indexes. Views and
        // triggers of a file from outside are not the program's: they stay behind.
        Istruzione schema(c,
                          "SELECT type, name, sql FROM sorgente.sqlite_master WHERE sql IS NOT NULL "
                          "AND type IN ('table', 'index') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                          "ORDER BY type = 'index', rowid");
        while (schema.passo()) {
            esegui_sql(c, schema.colonna(2).testo());
            if (schema.colonna(0).testo() == "table") {
                const std::string t = quota(schema.colonna(1).testo());
                esegui_sql(c, "INSERT INTO main." + t + " SELECT * FROM sorgente." + t + " ORDER BY rowid");
            }
        }
        schema = {};
        esegui_sql(c, "COMMIT");
        esegui_sql(c, "DETACH DATABASE sorgente");
        sqlite3_close_v2(c);
        c = nullptr;
        if (prova_copia_compattata) prova_copia_compattata(destinazione);
        verifica_copia(sorgente, destinazione);
    } catch (...) {
        sqlite3_close_v2(c);
        fs::remove(destinazione, ec);
        throw;
    }
}

void Database::ripara(const std::string& percorso) {
    Database d = apri(percorso);
    esegui_sql(d.s_->conn, "REINDEX");
    d.verifica_integrita();
    d.chiudi();
}

void Database::sostituisci(const std::string& da, const std::string& a, bool nome_esatto) {
    copia_file(da, a, {nome_esatto, togli_file_accanto});
}

void Database::elimina(const std::string& percorso) {
    std::error_code ec;
    if (!fs::remove(percorso, ec) && ec) throw errore_file(err::permesso_negato, percorso);
    togli_file_accanto(percorso);
}

void Database::verifica_integrita() {
    auto& d = stato(s_);
    auto esito = stringhe(d.conn, "PRAGMA integrity_check", {});
    if (esito.empty() || esito.front() != "ok") throw errore_file(err::database_danneggiato, d.percorso);
}

bool Database::aperto() const { return s_ && s_->conn; }

void Database::chiudi() {
    if (s_) s_->chiudi();
}

const std::string& Database::percorso() const { return stato(s_).percorso; }

Recordset Database::apri_tabella(const std::string& nome) {
    auto& d = stato(s_);
    auto r = std::make_shared<Recordset::Stato>();
    r->tabella = nome_tabella(d.conn, nome);
    if (r->tabella.empty()) throw Errore(err::tabella_non_trovata, messaggio_errore(err::tabella_non_trovata) + " '" + nome + "'");
    r->db = s_;
    r->campi = leggi_campi(d.conn, r->tabella);
    r->select = "SELECT rowid";
    for (std::size_t i = 0; i < r->campi.size(); ++i) {
        r->per_nome.emplace(r->campi[i].nome, static_cast<int>(i));
        r->select += ", " + quota(r->campi[i].nome);
    }
    r->select += " FROM " + quota(r->tabella);
    r->aperto = true;
    ++d.cursori_aperti[minuscolo(r->tabella)];
    std::erase_if(d.recordset, [](const auto& w) { return w.expired(); });
    d.recordset.push_back(r);
    r->imposta_indice("");
    return Recordset(r);
}

Recordset Database::query(const std::string& sql, const std::vector<Valore>& parametri) {
    auto& d = stato(s_);
    Istruzione st = con_parametri(d.conn, sql, parametri);
    if (!sqlite3_stmt_readonly(st.get())) throw Errore(err::sola_lettura);
    auto r = std::make_shared<Recordset::Stato>();
    r->snapshot = true;
    const int n = sqlite3_column_count(st.get());
    for (int i = 0; i < n; ++i) {
        const char* tipo = sqlite3_column_decltype(st.get(), i);
        DefCampo c = def_da_sql(sqlite3_column_name(st.get(), i), tipo ? tipo : "");
        r->per_nome.emplace(c.nome, i);
        r->campi.push_back(std::move(c));
    }
    while (st.passo()) {
        std::vector<Valore> riga;
        riga.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) riga.push_back(come_letto(r->campi[static_cast<std::size_t>(i)], st.colonna(i)));
        r->righe.push_back(std::move(riga));
    }
    r->db = s_;
    r->aperto = true;
    const long righe = static_cast<long>(r->righe.size());
    r->riga_snapshot = 0;
    r->bof = r->eof = righe == 0;
    return Recordset(r);
}

long Database::esegui(const std::string& sql, const std::vector<Valore>& parametri) {
    auto& d = stato(s_);
    Istruzione st = con_parametri(d.conn, sql, parametri);
    d.prima_di_scrivere();
    d.scritto();
    const auto prima = sqlite3_total_changes64(d.conn);
    st.esegui();
    return static_cast<long>(sqlite3_total_changes64(d.conn) - prima);
}

std::vector<std::string> Database::tabelle() const { return tabelle_di(stato(s_).conn); }

bool Database::esiste_tabella(std::string_view nome) const {
    return nome_tabella(stato(s_).conn, nome) == nome;
}

void Database::crea_tabella(const std::string& nome, const std::vector<DefCampo>& campi) {
    auto& d = stato(s_);
    verifica_nome(nome);
    if (campi.empty()) throw Errore(err::nessun_campo);
    if (!nome_tabella(d.conn, nome).empty()) throw Errore(err::tabella_esistente);
    std::string sql = "CREATE TABLE " + quota(nome) + " (";
    for (std::size_t i = 0; i < campi.size(); ++i) {
        verifica_campo(campi[i]);
        for (std::size_t j = 0; j < i; ++j)
            if (minuscolo(campi[j].nome) == minuscolo(campi[i].nome)) throw Errore(err::campo_esistente);
        sql += (i ? ", " : "") + quota(campi[i].nome) + " " + tipo_sql(campi[i]) +
               (testuale(campi[i].tipo) ? std::string(" COLLATE ") + collazione : "");
    }
    d.ferma_cursori();
    esegui_sql(d.conn, sql + ")");
}

void Database::elimina_tabella(const std::string& nome) {
    auto& d = stato(s_);
    const std::string t = nome_tabella(d.conn, nome);
    if (t.empty()) throw Errore(err::tabella_non_trovata);
    d.verifica_nessun_cursore(t);
    d.ferma_cursori();
    esegui_sql(d.conn, "DROP TABLE " + quota(t));
    d.scritto();
}

void Database::aggiungi_campo(const std::string& tabella, const DefCampo& campo) {
    auto& d = stato(s_);
    const std::string t = nome_tabella(d.conn, tabella);
    if (t.empty()) throw Errore(err::tabella_non_trovata);
    d.verifica_nessun_cursore(t);
    verifica_campo(campo);
    for (const auto& c : leggi_campi(d.conn, t))
        if (minuscolo(c.nome) == minuscolo(campo.nome)) throw Errore(err::campo_esistente);
    d.ferma_cursori();
    esegui_sql(d.conn, "ALTER TABLE " + quota(t) + " ADD COLUMN " + quota(campo.nome) + " " + tipo_sql(campo) +
                           (testuale(campo.tipo) ? std::string(" COLLATE ") + collazione : ""));
}

void Database::crea_indice(const std::string& tabella, const DefIndice& indice) {
    auto& d = stato(s_);
    const std::string t = nome_tabella(d.conn, tabella);
    if (t.empty()) throw Errore(err::tabella_non_trovata);
    d.verifica_nessun_cursore(t);
    verifica_nome(indice.nome);
    if (indice.campi.empty()) throw Errore(err::nessun_campo);
    for (const auto& i : leggi_indici(d.conn, t))
        if (minuscolo(i.nome) == minuscolo(indice.nome)) throw Errore(err::indice_esistente);
    const auto campi = leggi_campi(d.conn, t);
    std::string colonne;
    for (const auto& nome : indice.campi) {
        const DefCampo* c = nullptr;
        for (const auto& x : campi)
            if (x.nome == nome) c = &x;
        if (!c) throw Errore(err::campo_non_trovato, messaggio_errore(err::campo_non_trovato) + " (" + nome + ")");
        colonne += (colonne.empty() ? "" : ", ") + quota(c->nome) + (testuale(c->tipo) ? std::string(" COLLATE ") + collazione : "");
    }
    d.ferma_cursori();
    esegui_sql(d.conn, std::string("CREATE ") + (indice.unico || indice.primario ? "UNIQUE " : "") + "INDEX " +
                           quota(nome_indice_sql(t, indice.nome)) + " ON " + quota(t) + " (" + colonne + ")");
}

std::vector<DefCampo> Database::campi(const std::string& tabella) const {
    auto& d = stato(s_);
    const std::string t = nome_tabella(d.conn, tabella);
    if (t.empty()) throw Errore(err::tabella_non_trovata);
    return leggi_campi(d.conn, t);
}

bool Database::esiste_campo(const std::string& tabella, std::string_view campo) const {
    for (const auto& c : campi(tabella))
        if (c.nome == campo) return true;
    return false;
}

std::vector<DefIndice> Database::indici(const std::string& tabella) const {
    auto& d = stato(s_);
    const std::string t = nome_tabella(d.conn, tabella);
    if (t.empty()) throw Errore(err::tabella_non_trovata);
    return leggi_indici(d.conn, t);
}

bool Database::esiste_indice(const std::string& tabella, std::string_view indice) const {
    for (const auto& i : indici(tabella))
        if (i.nome == indice) return true;
    return false;
}

bool Database::in_transazione() const { return stato(s_).in_transazione; }

void Database::inizia_transazione() {
    auto& d = stato(s_);
    if (d.in_transazione) throw Errore(err::transazione_annidata);
    esegui_sql(d.conn, "BEGIN");
    d.in_transazione = true;
}

void Database::conferma_transazione() {
    auto& d = stato(s_);
    if (!d.in_transazione) throw Errore(err::commit_senza_begintrans);
    d.ferma_cursori();
    esegui_sql(d.conn, "COMMIT");
    d.in_transazione = false;
}

void Database::annulla_transazione() {
    auto& d = stato(s_);
    if (!d.in_transazione) throw Errore(err::commit_senza_begintrans);
    d.ferma_cursori();
    d.in_transazione = false;
    d.scritto();
    esegui_sql(d.conn, "ROLLBACK");
}

void Database::inizia_parte() {
    auto& d = stato(s_);
    if (!d.in_transazione) throw Errore(err::commit_senza_begintrans);
    esegui_sql(d.conn, "SAVEPOINT parte");
}

void Database::conferma_parte() {
    auto& d = stato(s_);
    if (!d.in_transazione) throw Errore(err::commit_senza_begintrans);
    esegui_sql(d.conn, "RELEASE parte");
}

void Database::annulla_parte() {
    auto& d = stato(s_);
    if (!d.in_transazione) throw Errore(err::commit_senza_begintrans);
    d.ferma_cursori();
    d.scritto();
    esegui_sql(d.conn, "ROLLBACK TO parte");
    esegui_sql(d.conn, "RELEASE parte");
}

}  // namespace mangora::db
