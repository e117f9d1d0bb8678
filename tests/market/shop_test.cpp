// The shops and the squad screen played through the game's own door: clicks from the title, what is drawn, what
// the career holds and what the slot file keeps.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/driver.h"
#include "support/places.h"
#include "support/routes.h"
#include "support/saves.h"
#include "market/card.h"
#include "market/catalogue.h"
#include "market/message_box.h"
#include "market/place_card.h"
#include "market/places.h"
#include "market/shop_table.h"
#include "gamestate/context.h"
#include "gamestate/save_service.h"
#include "art/sounds/sounds.h"
#include "runtime/key_value_file.h"

namespace hfc {
namespace {

using test::places::kBack;
constexpr Vec2 kYes{400, 365};
constexpr Vec2 kNo{600, 365};
constexpr Vec2 kBox{500, 281};
constexpr Vec2 kNext = test::places::kNextPage;
constexpr Vec2 kPrevious = test::places::kPreviousPage;

// The hub's button of each shop, and of the squad screen.
Vec2 hub_button(Familia f) { return test::places::kShop.at(static_cast<std::size_t>(f)); }
constexpr Vec2 kSquadButton = test::places::kSquad;

// A founded club opened in the first slot, on the hub.
struct Market {
    test::Driver d;

    explicit Market(const std::function<void(Career&)>& edit = {}, int idioma = 0)
        : d(1, {{"save1.ini", test::founded_save(edit)},
                {"save_geral.ini", "[Config]\nidioma=" + std::to_string(idioma) + "\n"}}) {
        test::open_slot(d);
    }

    Career& career() { return d.game().context().slot->career; }
    World& world() { return d.game().world(); }
    bool box_open() { return message_open(world()); }

    void enter(Familia f) { d.click(hub_button(f)); }
    // Turns to the page of entry `k` and returns where its card stands.
    Vec2 show(Familia f, int k) {
        const int per = familia_info(f).cartas_pagina;
        for (int p = 1; p <= (k - 1) / per; ++p) d.click(kNext);
        const auto q = static_cast<std::size_t>((k - 1) % per);
        return f == Familia::estadio ? kLugaresPaginaEstadio.at(q) : kLugaresPagina.at(q);
    }
    // The entries whose cards are in play.
    std::vector<int> cards() {
        std::vector<int> out;
        for (const EntryCard* c : world().all<EntryCard>()) out.push_back(c->indice());
        std::sort(out.begin(), out.end());
        return out;
    }
    const DrawText* drawn(std::string_view text) const {
        for (const DrawCommand& c : d.frame().draw.commands)
            if (const auto* t = std::get_if<DrawText>(&c); t && t->text == text) return t;
        return nullptr;
    }
    const DrawText* drawn_at(Vec2 at) const {
        for (const DrawCommand& c : d.frame().draw.commands)
            if (const auto* t = std::get_if<DrawText>(&c); t && t->pos.x == at.x && t->pos.y == at.y) return t;
        return nullptr;
    }
};

bool played(test::Driver& d, Som s) {
    for (const Som sound : d.take_sounds())
        if (sound == s) return true;
    return false;
}

TEST(Shops, BuyAFullSquadACoachAndAStadiumThenSellThem) {
    Market m([](Career& c) { c.valores.Money = 9000000; });
    struct Buy {
        Familia f;
        int indice;
    };
    const Buy buys[] = {{Familia::goleiro, 14}, {Familia::defesa, 7},  {Familia::defesa, 1},   {Familia::defesa, 20},
                        {Familia::meio, 31},    {Familia::meio, 5},    {Familia::meio, 12},    {Familia::ataque, 16},
                        {Familia::ataque, 2},   {Familia::ataque, 25}, {Familia::tecnico, 11}, {Familia::estadio, 6}};
    double spent = 0;
    for (const Buy& b : buys) {
        SCOPED_TRACE(std::string(familia_info(b.f).controle) + " " + std::to_string(b.indice));
        m.enter(b.f);
        m.d.click(m.show(b.f, b.indice));
        ASSERT_TRUE(m.box_open());
        m.d.take_sounds();
        m.d.click(kYes);
        EXPECT_TRUE(played(m.d, Som::dinheiro));
        EXPECT_FALSE(m.box_open());
        spent += preco(b.f, b.indice);
        m.d.click(kBack);
        ASSERT_EQ(m.d.room(), Room::controle_time);
    }
    const Career& c = m.career();
    EXPECT_EQ(c.valores.Money, 9000000 - spent);
    EXPECT_EQ(c.valores.capacidade, 50000);
    EXPECT_EQ(c.lugares(Familia::defesa).lugar[1].indice, 1);
    EXPECT_EQ(c.habilidades.Tec0.Nome, "E. Lockridge");

    ASSERT_EQ(save_slot(m.d.game().context(), SaveKind::service), Saved::slot_and_settings);
    KeyValueFile file = KeyValueFile::parse(m.d.read("save1.ini"));
    EXPECT_EQ(file.number("Jogadores", "goleiro"), 14);
    EXPECT_EQ(file.number("Jogadores", "goleiro1"), 1);
    EXPECT_EQ(file.number("Jogadores", "zaga4"), 20);
    EXPECT_EQ(file.number("Jogadores", "meioComprado1"), 31);
    EXPECT_EQ(file.number("Jogadores", "Estadio"), 6);
    EXPECT_EQ(file.number("Config", "Capacidade"), 50000);
    EXPECT_EQ(file.number("Dinheiro", "Money"), 9000000 - spent);
    EXPECT_EQ(file.get("Atributos", "NomeAta0"), "J. Mossley");
    EXPECT_EQ(file.get("Atributos", "sprAta0"), "199");
    EXPECT_EQ(file.number("Atributos", "VelAta0"), 1.5);
    EXPECT_EQ(file.get("Atributos", "TempTec0"), "Friendly");

    // Each place card sells its place for half the price, whatever page the shop shows.
    for (Familia f : familias) {
        m.enter(f);
        for (int p = 0; p < familia_info(f).lugares; ++p) {
            m.d.click(loja(f).cartas.at(static_cast<std::size_t>(p)));
            ASSERT_TRUE(m.box_open());
            m.d.click(kYes);
        }
        m.d.click(kBack);
    }
    EXPECT_EQ(c.valores.Money, 9000000 - spent / 2);
    EXPECT_EQ(c.valores.ataque, 1);
    EXPECT_EQ(c.valores.defesa, 1);
    EXPECT_EQ(c.valores.capacidade, 0);
    ASSERT_EQ(save_slot(m.d.game().context(), SaveKind::service), Saved::slot_and_settings);
    EXPECT_EQ(m.d.read("save1.ini"), test::founded_save([&](Career& e) { e.valores.Money = c.valores.Money; }));
}

TEST(Shops, QuestionsAndNoticesSpeakEachLanguageWithThePrice) {
    struct Case {
        int idioma;
        Familia f;
        bool sell;
        int indice;
        const char* text;
    };
    const Case cases[] = {
        {0, Familia::goleiro, false, 4, "Would you like to buy this goalkeeper? Price: 45000"},
        {0, Familia::defesa, true, 8, "Would you like to sell this defender? Price: 122500"},
        {2, Familia::goleiro, true, 2, "Le gustaria vender este portero Precio :?7500"},
        {1, Familia::estadio, false, 10, "Voce gostaria de comprar esse estadio? Preco: 3000000"},
        {2, Familia::tecnico, true, 1, "Quieres vender este entrenador? Precio: 15000"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        Market m(
            [&](Career& c) {
                if (k.sell) c.lugares(k.f).lugar[0] = Lugar{k.indice, 1};
            },
            k.idioma);
        m.enter(k.f);
        m.d.click(k.sell ? loja(k.f).cartas[0] : m.show(k.f, k.indice));
        EXPECT_TRUE(m.drawn(k.text));
    }

    Market m([](Career& c) { c.valores.Money = 20000; }, 1);
    m.enter(Familia::defesa);
    m.d.click(kLugaresPagina[3]);  // 40000
    m.d.click(kYes);
    EXPECT_TRUE(m.drawn("Voce nao tem dinheiro suficiente."));
    for (Vec2 elsewhere : {Vec2{96, 113}, Vec2{891, 240}, Vec2{50, 540}}) m.d.click(elsewhere);
    EXPECT_TRUE(m.box_open());  // a notice stays until it is tapped
    m.d.click(kBox);
    EXPECT_FALSE(m.box_open());
    EXPECT_EQ(m.career().valores.Money, 20000);
}

TEST(Shops, OneReleaseDoesOneThing) {
    // Goalkeeper 6's card lies under YES and under the notices.
    Market m;
    m.enter(Familia::goleiro);
    m.d.click(kLugaresPagina[0]);
    m.d.click(kBox);               // on the question itself: it stays
    m.d.click(kLugaresPagina[1]);  // another card while the question is open: nothing
    EXPECT_TRUE(m.box_open());
    m.d.click(kYes);
    EXPECT_FALSE(m.box_open());
    EXPECT_EQ(m.career().lugares(Familia::goleiro).lugar[0].indice, 1);  // the entry the question named

    // YES refused for want of a place: the notice that follows is not opened and closed by the same release,
    // and tapping it away opens nothing beneath.
    m.d.click(kLugaresPagina[5]);
    m.d.click(kYes);
    ASSERT_TRUE(m.drawn("You already have a goalkeeper. Sell it first."));
    m.d.take_sounds();
    m.d.click(kBox);
    EXPECT_FALSE(m.box_open());
    EXPECT_TRUE(m.d.take_sounds().empty());  // a notice goes without a sound of its own

    // NO changes nothing.
    const std::string before = test::slot_text(m.career());
    m.d.click(loja(Familia::goleiro).cartas[0]);
    m.d.click(kNo);
    EXPECT_FALSE(m.box_open());
    EXPECT_EQ(test::slot_text(m.career()), before);
}

TEST(Shops, PagesTurnOneAtATimeAndStayWhileABoxIsOpen) {
    Market m([](Career& c) { c.lugares(Familia::meio).lugar[0] = Lugar{3, 1}; });
    m.enter(Familia::ataque);
    EXPECT_EQ(m.cards(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    m.d.click(kPrevious);
    EXPECT_EQ(m.cards(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    m.d.click(kNext);
    EXPECT_EQ(m.cards(), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    m.d.click(kPrevious);
    EXPECT_EQ(m.cards(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    m.d.click(kLugaresPagina[0]);
    m.d.click(kNext);
    EXPECT_EQ(m.cards(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Leaving with the question open buys nothing, and the shop opens again on page 1 with no box.
    const std::string before = test::slot_text(m.career());
    m.d.click(kBack);
    EXPECT_EQ(test::slot_text(m.career()), before);
    m.enter(Familia::meio);
    EXPECT_FALSE(m.box_open());
    for (int p = 0; p < 5; ++p) m.d.click(kNext);
    m.d.click(kNext);  // past the last page: nothing
    ASSERT_EQ(m.cards(), std::vector<int>{31});
    EXPECT_EQ(m.world().first<EntryCard>()->pos.x, kLugaresPagina[0].x);
    // The midfielder in the squad asks nothing; the sale of a player not on the page shown still works.
    m.d.click(kPrevious);
    m.d.click(kPrevious);
    m.d.click(kPrevious);
    m.d.click(kPrevious);
    m.d.click(kPrevious);
    m.d.click(kLugaresPagina[2]);
    EXPECT_FALSE(m.box_open());
    m.d.click(kNext);
    m.d.click(loja(Familia::meio).cartas[0]);
    EXPECT_TRUE(m.box_open());
    m.d.click(kYes);
    EXPECT_EQ(m.career().valores.Money, 200000 + 15000);
}

TEST(Shops, OwnedEntriesAreFadedAndStadiumsNever) {
    Market m([](Career& c) {
        c.lugares(Familia::goleiro).lugar[0] = Lugar{14, 1};
        c.lugares(Familia::goleiro).comprado[0] = 14;
        c.lugares(Familia::estadio).lugar[0] = Lugar{1, 1};
    });
    m.enter(Familia::goleiro);
    m.d.click(m.show(Familia::goleiro, 14));
    EXPECT_FALSE(m.box_open());
    ASSERT_TRUE(m.drawn("Jordi Sarrat"));
    EXPECT_EQ(m.drawn("Jordi Sarrat")->alpha, 0.3);
    EXPECT_EQ(m.drawn("R. Oakhurst")->alpha, 1);
    m.d.click(loja(Familia::goleiro).cartas[0]);
    m.d.click(kYes);
    EXPECT_EQ(m.drawn("Jordi Sarrat")->alpha, 1);  // sold: the card is itself again

    m.d.click(kBack);
    m.enter(Familia::estadio);
    EXPECT_EQ(m.drawn("Price: 30000$")->alpha, 0.7);
    m.d.click(kLugaresPaginaEstadio[0]);
    EXPECT_FALSE(m.box_open());  // the stadium owned asks nothing
    m.d.click(kLugaresPaginaEstadio[1]);
    m.d.click(kYes);
    EXPECT_TRUE(m.drawn("you already have a stadium. Sell it first."));
}

TEST(Shops, TheStatusBarPrintsBlackNumbersAtItsPoints) {
    Market m([](Career& c) {
        c.valores.Money = 1234.56;
        c.valores.torcida = 4321;
        c.valores.capacidade = 15000;
        c.valores.ataque = 0;
    });
    m.enter(Familia::defesa);
    const DrawText* cash = m.drawn_at({88, 536});
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->text, "1234");
    EXPECT_EQ(cash->style.colour, kBlack);
    EXPECT_EQ(m.drawn_at({272, 536})->text, "0");
    m.d.click(kBack);
    m.enter(Familia::estadio);
    for (auto [at, text] : {std::pair{Vec2{280, 532}, "1234"}, {Vec2{514, 532}, "4321"}, {Vec2{798, 532}, "15000"}}) {
        const DrawText* t = m.drawn_at(at);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->text, text);
        EXPECT_EQ(t->style.colour, kBlack);
    }
}

TEST(SquadScreen, OpensOnTheGoalkeeperAndTabsSwapThePlaceCards) {
    Market m([](Career& c) { c.lugares(Familia::defesa).lugar[1] = Lugar{7, 1}; });
    auto shown = [&] {
        std::vector<std::pair<Familia, int>> out;
        for (const PlaceCard* p : m.world().all<PlaceCard>()) out.emplace_back(p->familia(), p->lugar());
        std::sort(out.begin(), out.end());
        return out;
    };
    m.d.click(kSquadButton);
    ASSERT_EQ(m.d.room(), Room::menu);
    EXPECT_EQ(shown(), (std::vector<std::pair<Familia, int>>{{Familia::goleiro, 0}}));

    const Vec2 defence_tab{720, 106};
    m.d.press(defence_tab);
    m.d.move({400, 300});
    m.d.release();
    EXPECT_TRUE(shown().empty());  // the old cards are gone and no new ones come until a release on a tab
    for (int twice = 0; twice < 2; ++twice) {
        m.d.click(defence_tab);
        EXPECT_EQ(shown(), (std::vector<std::pair<Familia, int>>{
                               {Familia::defesa, 0}, {Familia::defesa, 1}, {Familia::defesa, 2}}));
    }
    EXPECT_TRUE(m.drawn("K. Bramhall"));
    m.d.click(loja(Familia::defesa).cartas[1]);  // no sale outside the shop
    EXPECT_FALSE(m.box_open());

    // A press begun off the tabs and released on one still leaves a single set: the defenders' cards do not
    // stay under the midfielders'.
    m.d.press({300, 300});
    m.d.move({826, 106});
    m.d.release();
    EXPECT_EQ(shown(),
              (std::vector<std::pair<Familia, int>>{{Familia::meio, 0}, {Familia::meio, 1}, {Familia::meio, 2}}));
}

TEST(PrizeBox, TheFirstReleaseAnywherePaysThePrizeOnce) {
    Market m;
    show_prize(m.world(), 15000);
    m.d.wait();
    EXPECT_TRUE(m.drawn("You win 15000$"));
    m.d.click({500, 300});
    m.d.click({500, 300});
    EXPECT_EQ(m.career().valores.Money, 215000);
    EXPECT_FALSE(m.box_open());
}

}  // namespace
}  // namespace hfc
