#include "platform/print/caratteri_stampante.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace mangora {
namespace {

TEST(CaratteriStampante, ElencoDelSistemaOFissatoDaiTest) {
    EXPECT_TRUE(print::famiglie_caratteri_stampante().empty());  // no graphical session yet
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char nome[] = "test";
    char* argv[] = {nome, nullptr};
    QGuiApplication app(argc, argv);
    auto sistema = print::famiglie_caratteri_stampante();
    EXPECT_FALSE(sistema.empty());
    print::imposta_famiglie_caratteri_stampante(std::vector<std::string>{"B", "A"});
    EXPECT_EQ(print::famiglie_caratteri_stampante(), (std::vector<std::string>{"B", "A"}));
    print::imposta_famiglie_caratteri_stampante(std::nullopt);
    EXPECT_EQ(print::famiglie_caratteri_stampante(), sistema);
}

}  // namespace
}  // namespace mangora
