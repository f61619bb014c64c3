#pragma once
// The shipped program folder opened as start-up opens it, up to the
// parameter model: base order, feed database, current order, catalogue.
#include <gtest/gtest.h>

#include "core/database_alimenti.h"
#include "core/stato.h"
#include "masks/stato.h"
#include "parameters/catalogo.h"
#include "parameters/ordine_base.h"
#include "parameters/ordine_parametri.h"
#include "parameters/stato.h"
#include "platform/percorsi.h"
#include "ration_view/stato.h"
#include "requirements/configurazione_specie.h"
#include "requirements/stato.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {

class AvvioSpedito : public ::testing::Test {
protected:
    AvvioSpedito() {
        azzera_stato_programma();
        dir_programma = cartella.con_separatore();
        db_attivo = cartella.file("analisi.mdb");
    }
    ~AvvioSpedito() override {
        EXPECT_TRUE(d.finiti());
        azzera_stato_core();
        azzera_stato_requirements();
    }
    bool spedito() const { return esiste_file(cartella.file("analisi.mdb")); }
    // Start-up's steps up to the species configuration.
    void apri_modello(const std::string& specie) {
        specie_attiva = specie;
        db_par_fab = db::Database::apri(cartella.file("par_fab.mdb"));
        Ord_par_base();
        Apri_db1();
        Ord_par();
        paramsp();
        Apri_conf_specie();
    }

    CartellaProgramma cartella;
    DialoghiScriptati d;
};

}  // namespace mangora::test
