// The bank: the loan limit, the repay step that pays at most its amount and only from enough cash, paying all
// that the cash allows, and the screen's two modes.
#include "season/bank.h"

#include <gtest/gtest.h>

#include "support/driver.h"
#include "support/places.h"
#include "support/routes.h"
#include "support/saves.h"
#include "gamestate/context.h"

namespace hfc {
namespace {

struct Caso {
    double divida, caixa, quantia;
    double divida_depois, caixa_depois;
};

Valores valores(double divida, double caixa) {
    Valores v;
    v.dinheiro_emprestado = divida;
    v.Money = caixa;
    return v;
}

TEST(Bank, ALoanIsGrantedOnlyWhileTheDebtStaysWithinTheLimit) {
    const Caso casos[] = {
        {.divida = 0, .caixa = 200000, .quantia = 100000, .divida_depois = 100000, .caixa_depois = 300000},
        // exactly at the limit
        {.divida = 450000, .caixa = 0, .quantia = 50000, .divida_depois = 500000, .caixa_depois = 50000},
        // over it
        {.divida = 450000, .caixa = 0, .quantia = 100000, .divida_depois = 450000, .caixa_depois = 0},
        // interest left less than the smallest loan
        {.divida = 490000.5, .caixa = 10, .quantia = 10000, .divida_depois = 490000.5, .caixa_depois = 10},
        // interest took the debt past the limit
        {.divida = 525000, .caixa = 0, .quantia = 10000, .divida_depois = 525000, .caixa_depois = 0},
    };
    for (const Caso& c : casos) {
        Valores v = valores(c.divida, c.caixa);
        emprestar(v, c.quantia);
        EXPECT_EQ(v.dinheiro_emprestado, c.divida_depois) << c.divida << " + " << c.quantia;
        EXPECT_EQ(v.Money, c.caixa_depois) << c.divida << " + " << c.quantia;
    }
}

TEST(Bank, ARepayStepPaysAtMostItsAmountAndOnlyFromEnoughCash) {
    const Caso casos[] = {
        {.divida = 55000, .caixa = 200000, .quantia = 50000, .divida_depois = 5000, .caixa_depois = 150000},
        // the rest of the debt, not the whole amount
        {.divida = 5000, .caixa = 150000, .quantia = 50000, .divida_depois = 0, .caixa_depois = 145000},
        // cash below the amount pays nothing, however small the debt
        {.divida = 5000, .caixa = 8000, .quantia = 10000, .divida_depois = 5000, .caixa_depois = 8000},
        // no debt, nothing changes
        {.divida = 0, .caixa = 100000, .quantia = 10000, .divida_depois = 0, .caixa_depois = 100000},
        {.divida = 525000, .caixa = 60000, .quantia = 50000, .divida_depois = 475000, .caixa_depois = 10000},
    };
    for (const Caso& c : casos) {
        Valores v = valores(c.divida, c.caixa);
        pagar(v, c.quantia);
        EXPECT_EQ(v.dinheiro_emprestado, c.divida_depois) << c.divida << " - " << c.quantia;
        EXPECT_EQ(v.Money, c.caixa_depois) << c.divida << " - " << c.quantia;
    }
    Valores v = valores(120000, 500000);
    for (double esperado : {70000.0, 20000.0, 0.0}) {
        pagar(v, 50000);
        EXPECT_EQ(v.dinheiro_emprestado, esperado);
    }
    EXPECT_EQ(v.Money, 380000);
}

TEST(Bank, PayingAllClearsTheDebtOrEmptiesTheCash) {
    Valores v = valores(300000, 100000);
    pagar_tudo(v);
    EXPECT_EQ(v.dinheiro_emprestado, 200000);
    EXPECT_EQ(v.Money, 0);
    v = valores(5000.25, 8000);
    pagar_tudo(v);
    EXPECT_EQ(v.dinheiro_emprestado, 0);
    EXPECT_EQ(v.Money, 2999.75);
}

// The counter through the game: it opens in loan mode, the pay mode's buttons take the loan buttons' places, and
// the screen opens in loan mode again.
TEST(Bank, TheCounterSwitchesModesAndOpensInLoanMode) {
    test::Driver d(1, {{"save1.ini", test::founded_save([](Career& c) { c.valores.Money = 1000; })}});
    test::open_events(d);
    d.click(test::places::kBank);
    ASSERT_EQ(d.room(), Room::banco);
    const Valores& v = context(d.game().world()).slot->career.valores;

    EXPECT_TRUE(d.shows("Loan amount: (5% interest per round)"));
    EXPECT_FALSE(d.shows("All debt"));
    d.click({770, 318});  // the 10.000$ loan; "All debt" stands here in pay mode, switched off
    EXPECT_EQ(v.dinheiro_emprestado, 10000);
    EXPECT_EQ(v.Money, 11000);
    EXPECT_TRUE(d.shows("10000$ + 5% per round"));
    EXPECT_TRUE(d.shows("11000$"));

    ASSERT_TRUE(d.click_label("Pay"));
    EXPECT_TRUE(d.shows("Pay the amount of:"));
    EXPECT_FALSE(d.shows("100.000$"));
    ASSERT_TRUE(d.click_label("All debt"));
    EXPECT_EQ(v.dinheiro_emprestado, 0);
    EXPECT_EQ(v.Money, 1000);

    d.click(test::places::kBack);
    ASSERT_EQ(d.room(), Room::eventos);
    d.click(test::places::kBank);
    EXPECT_TRUE(d.shows("Loan amount: (5% interest per round)"));
    EXPECT_TRUE(d.shows("100.000$"));
    EXPECT_FALSE(d.shows("All debt"));
}

}  // namespace
}  // namespace hfc
