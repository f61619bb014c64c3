// Table cursors and query snapshots.
#include "platform/db/interno.h"
#include "platform/errore.h"

namespace mangora::db {

namespace {

[[noreturn]] void nessun_record() { throw Errore(err::nessun_record_corrente); }

// An edit or a delete that found its row gone (another cursor deleted it)
// fails as the engine's did, rather than losing the edit without a word.
void verifica_riga_trovata(Recordset::Stato& s) {
    // sqlite3_changes64 speaks of the last write completed on the connection, so this check must
    // follow the update or delete with no other write between. An UPDATE that stores the same
    // values still counts its row, so zero means that the rowid is gone.
    if (sqlite3_changes64(s.db->conn) > 0) return;
    s.eliminato = true;
    s.nessuna_lettura();
    throw Errore(err::record_eliminato);
}

}  // namespace

// ---- state of a table cursor ----

Recordset::Stato::~Stato() { chiudi(); }

// A second call returns at once, so the destructor can follow an explicit close. Pointers into the
// statements are dropped first, then the statements, and db last: the count of open cursors is
// reached through it, and SQLite wants statements finalized before their connection closes.
void Recordset::Stato::chiudi() {
    if (!aperto) return;
    aperto = false;
    riga = nullptr;
    attiva = st_campo = nullptr;
    istruzioni.clear();
    colonne.clear();
    st_riga = {};
    st_conta = {};
    st_inserisci = {};
    st_aggiorna = {};
    st_elimina = {};
    righe.clear();
    // A snapshot takes nothing off the count. The key is the table name in lower case, so
    // spellings that differ in case share one count, and the entry goes when the count reaches
    // zero.
    if (!snapshot) {
        auto it = db->cursori_aperti.find(minuscolo(tabella));
        if (it != db->cursori_aperti.end() && --it->second <= 0) db->cursori_aperti.erase(it);
    }
    db.reset();
}

// Ends the reads under way but keeps rowid, chiave and su_riga: the next move starts a new chain
// from chiave, and the next read fetches the row again.
void Recordset::Stato::ferma() {
    // Only these can be running: each is reset before another of its kind runs.
    if (attiva) sqlite3_reset(attiva->get());
    if (st_campo) sqlite3_reset(st_campo->get());
    if (st_riga.get()) sqlite3_reset(st_riga.get());
    nessuna_lettura();
    catena_mobile = false;
}

// Forgets what was read without resetting a statement. A campo_letto of -1 means that no single
// field is loaded, so leggi has to go back to the table.
void Recordset::Stato::nessuna_lettura() {
    riga = nullptr;
    campo_letto = -1;
}

void Recordset::Stato::verifica_aperto() const {
    if (!aperto) throw Errore(err::oggetto_non_impostato);
}

void Recordset::Stato::verifica_tabella() const {
    verifica_aperto();
    if (snapshot) throw Errore(err::operazione_non_supportata);
}

// The cursor's own order changes after the name is resolved, so an unknown index leaves the order
// and the position as they were. An empty name gives no key fields and an order by rowid alone. On
// success the cursor goes to the first row of the order.
void Recordset::Stato::imposta_indice(const std::string& nome) {
    // Orders already used keep their definition and statements: programs
    // set the index again before many of their seeks.
    std::size_t o = 0;
    while (o < ordini.size() && ordini[o].nome != nome && ordini[o].richiesto != nome) ++o;
    if (o == ordini.size()) {
        Ordine nuovo;
        nuovo.richiesto = nome;
        if (!nome.empty()) {
            auto indici = leggi_indici(db->conn, tabella);
            const DefIndice* trovato = nullptr;
            // An exact spelling wins; the second pass, without regard to case, counts when the
            // first found nothing.
            for (const auto& i : indici)
                if (i.nome == nome) trovato = &i;
            for (const auto& i : indici)
                if (!trovato && minuscolo(i.nome) == minuscolo(nome)) trovato = &i;
            if (!trovato) throw Errore(err::indice_non_trovato);
            for (const auto& c : trovato->campi) {
                auto it = per_nome.find(c);
                if (it == per_nome.end()) throw Errore(err::indice_non_trovato);
                nuovo.chiavi.push_back(it->second);
            }
            nuovo.nome = trovato->nome;
        }
        for (int k : nuovo.chiavi)
            nuovo.espr.push_back(quota(campi[static_cast<std::size_t>(k)].nome) +
                                 (testuale(campi[static_cast<std::size_t>(k)].tipo) ? std::string(" COLLATE ") + collazione : ""));
        // The rowid closes the order, so rows with equal keys still have distinct places and a
        // move can resume between them. It also makes espr one longer than chiavi, which
        // su_nuova_riga relies on.
        nuovo.espr.push_back("rowid");
        // Column 0 is the rowid and key field i is column 1 + i, the layout su_nuova_riga reads
        // when it is not given a whole row.
        nuovo.select = "SELECT rowid";
        for (int k : nuovo.chiavi) nuovo.select += ", " + quota(campi[static_cast<std::size_t>(k)].nome);
        nuovo.select += " FROM " + quota(tabella);
        ordini.push_back(std::move(nuovo));
    }
    // This position in ordini is part of the key of the cached statements, so entries must not be
    // removed or reordered while the cursor is open.
    ordine = static_cast<int>(o);
    nome_indice = ordini[o].nome;
    chiavi = ordini[o].chiavi;
    espr = ordini[o].espr;
    select_chiavi = ordini[o].select;
    primo(true);
}

// Gives the statement for one stretch of the order, prepared at its first use. The text depends on
// the shape of the stretch and on whether the compared value is Null, not on the values, which
// scorri binds.
const Istruzione& Recordset::Stato::istruzione_segmento(const Segmento& s) {
    const bool nullo = s.confronto && origine[static_cast<std::size_t>(s.uguali)].null();
    // Packs the shape into one number. Order 1 with two equal fields, a comparison, no Null and
    // forward gives 66, 133, 266, 532 and then 1065. Shapes stay distinct as long as uguali is
    // below 64.
    const int chiave_st = ((((ordine * 64 + s.uguali) * 2 + s.confronto) * 2 + s.nulli) * 2 + nullo) * 2 + avanti;
    auto it = istruzioni.find(chiave_st);
    if (it != istruzioni.end()) return it->second;

    std::string dove;
    auto aggiungi = [&](const std::string& cond) { dove += (dove.empty() ? " WHERE " : " AND ") + cond; };
    // IS rather than = lets a Null in the starting key match the rows that are Null there.
    for (int j = 0; j < s.uguali; ++j) aggiungi(espr[static_cast<std::size_t>(j)] + " IS ?" + std::to_string(j + 1));
    if (s.confronto) {
        const std::string& e = espr[static_cast<std::size_t>(s.uguali)];
        // SQLite sorts Null before other values, so going forward from a Null the rows beyond it
        // are those that are not Null. A plain > against Null would match no row.
        aggiungi(nullo ? e + " IS NOT NULL" : e + (avanti ? " > ?" : " < ?") + std::to_string(s.uguali + 1));
    }
    if (s.nulli) aggiungi(espr[static_cast<std::size_t>(s.uguali)] + " IS NULL");
    // From here this name hides the member ordine, which the statement key above needed. Fields
    // held equal are left out of the sorting, since they are constant within the stretch.
    std::string ordine;
    for (std::size_t k = static_cast<std::size_t>(s.uguali); k < espr.size(); ++k)
        ordine += (ordine.empty() ? " ORDER BY " : ", ") + espr[k] + (avanti ? "" : " DESC");
    // attiva keeps the address of an entry of this cache, so entries must stay in place until
    // chiudi clears both.
    return istruzioni.emplace(chiave_st, Istruzione(db->conn, select_chiavi + dove + ordine)).first->second;
}

// Splits "all rows beyond this key" into stretches that are walked from the nearest outward. For a
// key (a, b, rowid), m = 3 and a forward move they are: a and b equal with rowid greater, a equal
// with b greater, a greater. With incluso the rows equal on all m fields come first.
std::vector<Recordset::Stato::Segmento> Recordset::Stato::catena(int m, bool incluso, bool av, bool nulli) const {
    std::vector<Segmento> s;
    if (incluso) s.push_back({m, false});
    for (int i = m - 1; i >= 0; --i) {
        s.push_back({i, true});
        // Going backward, "less than" leaves out the Null rows although they sort lowest, so they
        // get a stretch of their own after it. The rowid has none, being never Null.
        if (nulli && !av && i < static_cast<int>(chiavi.size())) s.push_back({i, false, true});
    }
    return s;
}

// Sets up a walk without running anything; scorri does the reading. The key is taken by value
// because su_nuova_riga overwrites chiave at each row, while later stretches must still be bound
// to the key the walk started from.
void Recordset::Stato::avvia_catena(std::vector<Valore> o, bool av, std::vector<Segmento> s) {
    if (seg_avviato) sqlite3_reset(attiva->get());
    origine = std::move(o);
    avanti = av;
    segmenti = std::move(s);
    seg = 0;
    nessuna_lettura();
    versione_catena = db->versione;
    catena_mobile = true;
    seg_avviato = false;
}

// Takes the next row of the chain, passing to the next stretch when one runs out. False means that
// the whole chain is used up and leaves seg at the end, which stops muovi from continuing it.
bool Recordset::Stato::scorri() {
    while (seg < segmenti.size()) {
        const Segmento& s = segmenti[seg];
        if (!seg_avviato) {
            const bool nullo = (s.confronto || s.nulli) && origine[static_cast<std::size_t>(s.uguali)].null();
            if (nullo && (s.nulli || !avanti)) {  // nothing lies below Null
                ++seg;
                continue;
            }
            const Istruzione& st = istruzione_segmento(s);
            st.azzera();
            for (int j = 0; j < s.uguali; ++j) st.lega(j + 1, origine[static_cast<std::size_t>(j)]);
            // The text made for a Null start has no parameter at this number, so binding one would
            // fail.
            if (s.confronto && !nullo) st.lega(s.uguali + 1, origine[static_cast<std::size_t>(s.uguali)]);
            attiva = &st;
            seg_avviato = true;
        }
        if (attiva->passo()) {
            su_nuova_riga(*attiva, false);
            return true;
        }
        sqlite3_reset(attiva->get());
        ++seg;
        seg_avviato = false;
    }
    return false;
}

// Takes the position from the row the statement stands on. A whole row has its fields at 1 +
// ordinal, a walk has the key fields at 1 + i. A whole row is also kept for reading, so st must
// not be stepped or reset while riga points to it.
void Recordset::Stato::su_nuova_riga(const Istruzione& st, bool intera) {
    rowid = sqlite3_column_int64(st.get(), 0);
    chiave.resize(espr.size());
    for (std::size_t i = 0; i < chiavi.size(); ++i) chiave[i] = st.colonna(1 + (intera ? chiavi[i] : static_cast<int>(i)));
    chiave.back() = Valore(static_cast<double>(rowid));
    nessuna_lettura();
    if (intera) {
        riga = &st;
        versione_riga = db->versione;
    }
    su_riga = true;
    eliminato = false;
    bof = eof = false;
}

// The flag of the other side is kept as it was. Callers that want one flag set, such as muovi,
// clear both first.
void Recordset::Stato::fuori(bool av) {
    su_riga = eliminato = false;
    nessuna_lettura();
    catena_mobile = false;
    eof = av || eof;
    bof = !av || bof;
}

// Goes to the first row, or to the last when av is false, by one stretch without conditions. A
// pending add or edit is dropped. An empty table sets both bof and eof.
void Recordset::Stato::primo(bool av) {
    modo = ModoModifica::nessuno;
    avvia_catena({}, av, {{0, false}});
    if (!scorri()) {
        fuori(av);
        bof = eof = true;
    }
}

void Recordset::Stato::muovi(bool av) {
    modo = ModoModifica::nessuno;
    if ((av && eof) || (!av && bof)) nessun_record();
    if (!su_riga) {
        // From eof a move back lands on the last row, and from bof a move forward on the first.
        // With both flags false, as after a seek that found nothing, there is no place to move
        // from.
        if (bof || eof) return primo(av);
        nessun_record();
    }
    // A running walk is continued if the direction and db->versione are unchanged. Otherwise a new
    // one starts from chiave: on key 5 and rowid 12 going forward, first key 5 with rowid above
    // 12, then keys above 5. A deleted row keeps its chiave, so moves go on from where it stood.
    if (!(catena_mobile && avanti == av && versione_catena == db->versione && seg < segmenti.size())) {
        avvia_catena(chiave, av, catena(static_cast<int>(espr.size()), false, av, true));
    }
    if (!scorri()) {
        eof = bof = false;
        fuori(av);
    }
}

// Takes values for the leading fields of the index, from one up to all of them. With keys 10, 20,
// 20, 30, ">=" 20 stops on the first 20, while "<=" 20 walks backward and stops on the last.
void Recordset::Stato::seek(std::string_view confronto, const std::vector<Valore>& valori) {
    verifica_tabella();
    if (chiavi.empty()) throw Errore(err::indice_non_impostato);
    const int m = static_cast<int>(valori.size());
    if (m == 0 || m > static_cast<int>(chiavi.size())) throw Errore(err::chiamata_non_valida);
    modo = ModoModifica::nessuno;
    bool av = true, incluso = true;
    if (confronto == "=" || confronto == ">=") {
    } else if (confronto == ">") {
        incluso = false;
    } else if (confronto == "<=") {
        av = false;
    } else if (confronto == "<") {
        av = false;
        incluso = false;
    } else {
        throw Errore(err::chiamata_non_valida);
    }
    // A seek finds no row that is Null on a sought field.
    std::vector<Segmento> s = confronto == "=" ? std::vector<Segmento>{{m, false}} : catena(m, incluso, av, false);
    std::vector<Valore> chiave_seek;
    for (int i = 0; i < m; ++i) chiave_seek.push_back(chiave_per(campi[static_cast<std::size_t>(chiavi[static_cast<std::size_t>(i)])], valori[static_cast<std::size_t>(i)]));
    avvia_catena(std::move(chiave_seek), av, std::move(s));
    no_match = !scorri();
    // The seek's chain covers part of the order only: the next move starts afresh.
    catena_mobile = false;
    if (no_match) {
        // Without a row and without a flag, reads and moves fail until another seek, a move to the
        // first or last row, or a bookmark sets the position.
        eof = bof = false;
        su_riga = eliminato = false;
        nessuna_lettura();
    }
}

// Gives the whole current row, fetched again when db->versione has changed since it was read. The
// reference is to a statement that stays on its row, so values must be taken before the cursor
// moves or fetches again.
const Istruzione& Recordset::Stato::riga_corrente() {
    if (!su_riga) nessun_record();
    if (eliminato) throw Errore(err::record_eliminato);
    if (riga && versione_riga == db->versione) return *riga;
    if (!st_riga.get()) st_riga = Istruzione(db->conn, select + " WHERE rowid = ?1");
    st_riga.azzera();
    st_riga.lega(1, Valore(static_cast<double>(rowid)));
    if (!st_riga.passo()) throw Errore(err::record_eliminato);
    riga = &st_riga;
    versione_riga = db->versione;
    return st_riga;
}

// Picks the cheapest source. While adding or editing it is the buffer. Otherwise the first field
// read on a row is fetched alone, the same field again comes from that statement, and a second
// field loads the whole row, which then serves the rest.
Valore Recordset::Stato::leggi(int o) {
    verifica_aperto();
    if (o < 0 || o >= static_cast<int>(campi.size())) throw Errore(err::campo_non_trovato);
    if (snapshot) {
        if (riga_snapshot < 0 || riga_snapshot >= static_cast<long>(righe.size())) nessun_record();
        return righe[static_cast<std::size_t>(riga_snapshot)][static_cast<std::size_t>(o)];
    }
    const DefCampo& c = campi[static_cast<std::size_t>(o)];
    if (modo != ModoModifica::nessuno) return come_letto(c, buffer[static_cast<std::size_t>(o)]);
    if (!su_riga) nessun_record();
    if (eliminato) throw Errore(err::record_eliminato);
    if (riga && versione_riga == db->versione) return come_letto(c, riga->colonna(1 + o));
    const bool campo_valido = campo_letto >= 0 && versione_campo == db->versione;
    if (campo_valido && campo_letto == o) return come_letto(c, st_campo->colonna(0));
    if (campo_valido) return come_letto(c, riga_corrente().colonna(1 + o));
    auto it = colonne.find(o);
    if (it == colonne.end())
        it = colonne.emplace(o, Istruzione(db->conn, "SELECT " + quota(c.nome) + " FROM " + quota(tabella) + " WHERE rowid = ?1")).first;
    const Istruzione& st = it->second;
    // Leaves one column statement running at most, which is what ferma counts on when it resets
    // st_campo alone.
    if (st_campo && st_campo != &st) sqlite3_reset(st_campo->get());
    st.azzera();
    st.lega(1, Valore(static_cast<double>(rowid)));
    if (!st.passo()) throw Errore(err::record_eliminato);
    campo_letto = o;
    st_campo = &st;
    versione_campo = db->versione;
    return come_letto(c, st.colonna(0));
}

// ---- Recordset ----

Recordset::Recordset() = default;
Recordset::Recordset(std::shared_ptr<Stato> s) : s_(std::move(s)) {}

namespace {
// Gate for the methods that need an open cursor: a Recordset without a state and one already
// closed give the same error.
Recordset::Stato& stato(const std::shared_ptr<Recordset::Stato>& s) {
    if (!s || !s->aperto) throw Errore(err::oggetto_non_impostato);
    return *s;
}
}  // namespace

bool Recordset::aperto() const { return s_ && s_->aperto; }

void Recordset::chiudi() {
    if (s_) s_->chiudi();
}

const std::string& Recordset::nome_tabella() const { return stato(s_).tabella; }

int Recordset::numero_campi() const { return static_cast<int>(stato(s_).campi.size()); }

DefCampo Recordset::def_campo(int o) const {
    auto& s = stato(s_);
    if (o < 0 || o >= static_cast<int>(s.campi.size())) throw Errore(err::campo_non_trovato);
    return s.campi[static_cast<std::size_t>(o)];
}

std::string Recordset::nome_campo(int o) const { return def_campo(o).nome; }

bool Recordset::ha_campo(std::string_view nome) const {
    return stato(s_).per_nome.count(std::string(nome)) > 0;
}

int Recordset::ordinale(std::string_view nome) const {
    auto& s = stato(s_);
    auto it = s.per_nome.find(std::string(nome));
    if (it != s.per_nome.end()) return it->second;
    // The engine found fields without regard to case.
    const std::string m = minuscolo(nome);
    for (std::size_t i = 0; i < s.campi.size(); ++i)
        if (minuscolo(s.campi[i].nome) == m) return static_cast<int>(i);
    throw Errore(err::campo_non_trovato, messaggio_errore(err::campo_non_trovato) + " (" + std::string(nome) + ")");
}

Valore Recordset::leggi(int o) const { return stato(s_).leggi(o); }

void Recordset::scrivi(int o, const Valore& v) {
    auto& s = stato(s_);
    if (s.snapshot) throw Errore(err::sola_lettura);
    if (o < 0 || o >= static_cast<int>(s.campi.size())) throw Errore(err::campo_non_trovato);
    if (s.modo == ModoModifica::nessuno) throw Errore(err::aggiornamento_senza_addnew);
    // The value is converted here, so a bad one fails at the assignment and leaves the buffer as
    // it was. Nothing reaches the table before update.
    s.buffer[static_cast<std::size_t>(o)] = converti(s.campi[static_cast<std::size_t>(o)], v);
}

void Recordset::indice(const std::string& nome) {
    stato(s_).verifica_tabella();
    s_->imposta_indice(nome);
}

const std::string& Recordset::indice() const { return stato(s_).nome_indice; }

void Recordset::seek(std::string_view confronto, const std::vector<Valore>& chiave) {
    stato(s_).seek(confronto, chiave);
}

bool Recordset::nomatch() const { return stato(s_).no_match; }

namespace {
// Snapshot moves: bof and eof as for a table cursor, over the rows in memory.
void vai_snapshot(Recordset::Stato& s, long r) {
    const long n = static_cast<long>(s.righe.size());
    // The position is held between -1 and n, one step outside the rows on either side. With three
    // rows, a move on from row 2 gives 3 and eof, and a move back from there gives 2 again.
    s.riga_snapshot = r < 0 ? -1 : r >= n ? n : r;
    s.bof = n == 0 || r < 0;
    s.eof = n == 0 || r >= n;
}
}  // namespace

void Recordset::move_first() {
    auto& s = stato(s_);
    if (s.snapshot) return vai_snapshot(s, 0);
    s.primo(true);
}

void Recordset::move_last() {
    auto& s = stato(s_);
    if (s.snapshot) return vai_snapshot(s, static_cast<long>(s.righe.size()) - 1);
    s.primo(false);
}

void Recordset::move_next() {
    auto& s = stato(s_);
    if (!s.snapshot) return s.muovi(true);
    if (s.eof) nessun_record();
    vai_snapshot(s, s.riga_snapshot + 1);
}

void Recordset::move_previous() {
    auto& s = stato(s_);
    if (!s.snapshot) return s.muovi(false);
    if (s.bof) nessun_record();
    vai_snapshot(s, s.riga_snapshot - 1);
}

bool Recordset::eof() const { return stato(s_).eof; }
bool Recordset::bof() const { return stato(s_).bof; }

long Recordset::record_count() const {
    auto& s = stato(s_);
    if (s.snapshot) return static_cast<long>(s.righe.size());
    if (!s.st_conta.get()) s.st_conta = Istruzione(s.db->conn, "SELECT count(*) FROM " + quota(s.tabella));
    s.st_conta.azzera();
    s.st_conta.passo();
    long n = static_cast<long>(sqlite3_column_int64(s.st_conta.get(), 0));
    sqlite3_reset(s.st_conta.get());
    return n;
}

// A snapshot gives the position of the row from 0, a table its rowid, so a bookmark has meaning
// just for the kind of recordset it came from.
std::int64_t Recordset::segnalibro() const {
    auto& s = stato(s_);
    if (s.snapshot) {
        if (s.bof || s.eof) nessun_record();
        return s.riga_snapshot;
    }
    if (!s.su_riga || s.eliminato) nessun_record();
    return s.rowid;
}

void Recordset::vai_a(std::int64_t b) {
    auto& s = stato(s_);
    if (s.snapshot) {
        if (b < 0 || b >= static_cast<std::int64_t>(s.righe.size())) throw Errore(err::segnalibro_non_valido);
        return vai_snapshot(s, static_cast<long>(b));
    }
    s.modo = ModoModifica::nessuno;
    s.ferma();
    if (!s.st_riga.get()) s.st_riga = Istruzione(s.db->conn, s.select + " WHERE rowid = ?1");
    s.st_riga.azzera();
    s.st_riga.lega(1, Valore(static_cast<double>(b)));
    // The position has not been touched yet, so after an unknown bookmark the cursor is still on
    // its former row. When found, the whole row also supplies chiave, and moves go on in the
    // current order.
    if (!s.st_riga.passo()) throw Errore(err::segnalibro_non_valido);
    s.su_nuova_riga(s.st_riga, true);
}

std::int64_t Recordset::ultimo_modificato() const {
    auto& s = stato(s_);
    if (s.ultimo == 0) nessun_record();
    return s.ultimo;
}

void Recordset::add_new() {
    auto& s = stato(s_);
    if (s.snapshot) throw Errore(err::sola_lettura);
    s.buffer.assign(s.campi.size(), Valore());
    // Converting a Null gives each field its starting value: 0 for Boolean, Null for the others.
    for (std::size_t i = 0; i < s.campi.size(); ++i) s.buffer[i] = converti(s.campi[i], Valore());
    s.modo = ModoModifica::aggiunta;
}

void Recordset::edit() {
    auto& s = stato(s_);
    if (s.snapshot) throw Errore(err::sola_lettura);
    // A pending add or edit is dropped even if this call then fails. The new buffer is installed
    // after the whole row has been read.
    s.modo = ModoModifica::nessuno;
    if (!s.su_riga || s.eliminato) nessun_record();
    std::vector<Valore> b;
    b.reserve(s.campi.size());
    const Istruzione& riga = s.riga_corrente();
    // Raw values, with dates as numbers: leggi turns them into text when it reads the buffer.
    for (int i = 0; i < static_cast<int>(s.campi.size()); ++i) b.push_back(riga.colonna(1 + i));
    s.buffer = std::move(b);
    s.modo = ModoModifica::modifica;
}

// Writes the buffer with one statement that names each field, prepared once per cursor for adding
// and once for editing. If the statement fails, as on a duplicate key, modo and the buffer remain,
// so the caller can correct a field and try again or call cancel_update. An added row does not
// become the current one; ultimo_modificato gives its bookmark for vai_a.
void Recordset::update() {
    auto& s = stato(s_);
    if (s.modo == ModoModifica::nessuno) throw Errore(err::aggiornamento_senza_addnew);
    const int n = static_cast<int>(s.campi.size());
    std::string colonne, segnaposti, assegna;
    auto prepara = [&](Istruzione& st, bool inserisci) {
        if (st.get()) return;
        for (int i = 0; i < n; ++i) {
            const std::string c = quota(s.campi[static_cast<std::size_t>(i)].nome);
            const std::string p = "?" + std::to_string(i + 1);
            colonne += (i ? ", " : "") + c;
            segnaposti += (i ? ", " : "") + p;
            assegna += (i ? ", " : "") + c + " = " + p;
        }
        st = Istruzione(s.db->conn, inserisci ? "INSERT INTO " + quota(s.tabella) + " (" + colonne + ") VALUES (" + segnaposti + ")"
                                              : "UPDATE " + quota(s.tabella) + " SET " + assegna + " WHERE rowid = ?" + std::to_string(n + 1));
    };
    const bool aggiunta = s.modo == ModoModifica::aggiunta;
    Istruzione& st = aggiunta ? s.st_inserisci : s.st_aggiorna;
    prepara(st, aggiunta);
    s.db->prima_di_scrivere();
    st.azzera();
    for (int i = 0; i < n; ++i) st.lega(i + 1, s.buffer[static_cast<std::size_t>(i)]);
    if (!aggiunta) st.lega(n + 1, Valore(static_cast<double>(s.rowid)));
    s.db->scritto();
    st.esegui();
    if (aggiunta) {
        s.ultimo = sqlite3_last_insert_rowid(s.db->conn);
    } else {
        verifica_riga_trovata(s);
        s.ultimo = s.rowid;
        // Keeps the position in step with the new key values, so the next move starts from the
        // row's new place in the order.
        for (std::size_t i = 0; i < s.chiavi.size(); ++i) s.chiave[i] = s.buffer[static_cast<std::size_t>(s.chiavi[i])];
    }
    s.modo = ModoModifica::nessuno;
}

void Recordset::cancel_update() {
    auto& s = stato(s_);
    if (s.modo == ModoModifica::nessuno) throw Errore(err::aggiornamento_senza_addnew);
    s.modo = ModoModifica::nessuno;
}

void Recordset::elimina() {
    auto& s = stato(s_);
    if (s.snapshot) throw Errore(err::sola_lettura);
    s.modo = ModoModifica::nessuno;
    if (!s.su_riga || s.eliminato) nessun_record();
    if (!s.st_elimina.get()) s.st_elimina = Istruzione(s.db->conn, "DELETE FROM " + quota(s.tabella) + " WHERE rowid = ?1");
    s.db->prima_di_scrivere();
    s.st_elimina.azzera();
    s.st_elimina.lega(1, Valore(static_cast<double>(s.rowid)));
    s.db->scritto();
    s.st_elimina.esegui();
    verifica_riga_trovata(s);
    // su_riga stays true: reading now fails, but a move can still start from the key of the
    // deleted row.
    s.eliminato = true;
    s.nessuna_lettura();
}

ModoModifica Recordset::modo_modifica() const { return stato(s_).modo; }

// ---- CampoRif ----

CampoRif::operator Valore() const { return rs_.leggi(ord_); }
Valore CampoRif::valore() const { return rs_.leggi(ord_); }
// Assigning goes to the edit buffer, so it needs a preceding add_new or edit, and an update to
// reach the table.
CampoRif& CampoRif::operator=(const Valore& v) {
    rs_.scrivi(ord_, v);
    return *this;
}

}  // namespace mangora::db
