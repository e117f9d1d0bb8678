// The bank screen. It opens in loan mode; the two mode buttons switch, on press, which three amount buttons
// stand. Nothing here asks for a save: the next save stores debt and cash.
#include "season/bank_screen.h"

#include <string>

#include "season/bank.h"
#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "ui/button.h"
#include "ui/decor.h"
#include "ui/label.h"
#include "ui/number_text.h"
#include "art/front/ui_pictures.h"
#include "art/season/bank_art.h"

namespace hfc {

namespace {

enum class Modo { emprestar, pagar };

constexpr Tri kRotuloPagar{"Pay", "Pagar", "Pagar"};
constexpr Tri kRotuloEmprestar{"Loan", "Emprestar", "Prestamo"};
constexpr Tri kTudo{"All debt", "Toda a divida", "Toda la deuda"};
constexpr Tri kCabecalhoEmprestimo{"Loan amount: (5% interest per round)",
                                   "Valor do emprestimo: (5% de juros por rodada)",
                                   "monto del prestamo: (5% de interes por ronda)"};
constexpr Tri kMaximo{"loan maximum of 500.000$", "emprestimo maximo de 500.000$", "maximo del prestamo $500,000"};
constexpr Tri kDesconto{
    "In case of non-payment, automatically deducted from your earnings at the end of the season",
    "Em caso de nao pagamento, debitado automaticamente dos seus ganhos no final da temporada",
    "En caso de falta de pago, deducido automaticamente de sus ganancias al final de la temporada."};
constexpr Tri kCabecalhoPagamento{"Pay the amount of:", "Pagar a quantia de:", "Pagar la suma de:"};
constexpr Tri kTituloDivida{"Debt value:", "Valor da divida:", "La deuda:"};
constexpr Tri kJuros{"$ + 5% per round", "$ + 5% por rodada", "$ + 5% por ronda"};
constexpr Tri kTituloCaixa{"Money:", "Dinheiro em caixa:", "Efectivo en la mano:"};

// Where things stand on the counter, in view units.
constexpr double kLinhaNotas = 318;
constexpr double kNotasX[3] = {230, 500, 770};
constexpr double kLinhaModos = 420;
constexpr Vec2 kVisorDivida{290, 168};
constexpr Vec2 kVisorCaixa{710, 168};
constexpr double kTituloAcima = 55;  // a display's title stands this far above its amount

// The screen's mode: which three amount buttons stand. Made afresh, in loan mode, whenever the screen opens.
class BancoTela : public Instance {
  public:
    Modo modo = Modo::emprestar;
};

// A loan or repay button. Switched off while the other mode is shown: neither drawn nor touched.
class BotaoQuantia : public Button {
  public:
    BotaoQuantia(const Settings& settings, Modo modo_, Tri rotulo, Action acao)
        : Button(settings, pictures::banknote(), rotulo, std::move(acao)), modo(modo_) {
        label_style = centred(Font::button, 26);
        label_style.fit_width = pictures::banknote().size.x * 0.52;  // inside the note's dark band
    }
    const Modo modo;
};

// A mode button: it acts at the press; the release only lets the picture go.
class BotaoModo : public Button {
  public:
    BotaoModo(const Settings& settings, Tri rotulo, Modo modo)
        : Button(settings, pictures::button(), rotulo, {}), modo_(modo) {
        scale = {0.72, 0.9};
    }
    void on_press(World& world, int touch, Vec2 at) override {
        Button::on_press(world, touch, at);
        if (touch != 0) return;
        apertado_ = true;
        mudar_modo(world, modo_);
    }
    void on_release(World&, int touch, Vec2) override {
        if (touch == 0) apertado_ = false;
    }
    void on_leave(World&) override { apertado_ = false; }
    // The mode in force wears the chosen look while it is not held down.
    void on_update(World& world) override {
        const BancoTela* tela = world.first<BancoTela>();
        frame = apertado_ ? 1 : tela && tela->modo == modo_ ? 2 : 0;
    }
    static void mudar_modo(World& world, Modo modo) {
        if (BancoTela* tela = world.first<BancoTela>()) tela->modo = modo;
        for (BotaoQuantia* b : world.all<BotaoQuantia>()) {
            b->visible = b->modo == modo;
            b->clickable = b->visible;
        }
    }

  private:
    Modo modo_;
    bool apertado_ = false;
};

// The header line of each mode and the loan terms below the counter.
class TextosBanco : public Instance {
  public:
    explicit TextosBanco(const Settings& settings) : settings_(settings) { depth = -10; }
    void draw(const World& world, DrawList& out) const override {
        const BancoTela* tela = world.first<BancoTela>();
        if (!tela) return;
        const int idioma = settings_.idioma;
        const Vec2 v = world.view_pos();
        TextStyle cabecalho = centred(Font::notice, 28);
        cabecalho.fit_width = 760;
        if (tela->modo == Modo::pagar) {
            shadowed_text(out, kCabecalhoPagamento.in(idioma), cabecalho, v + Vec2{500, 40});
            return;
        }
        shadowed_text(out, kCabecalhoEmprestimo.in(idioma), cabecalho, v + Vec2{500, 40});
        TextStyle termos = centred(Font::notice, 22);
        termos.fit_width = 960;
        shadowed_text(out, kMaximo.in(idioma), termos, v + Vec2{500, 490});
        termos.size = 17;
        shadowed_text(out, kDesconto.in(idioma), termos, v + Vec2{500, 525});
    }

  private:
    const Settings& settings_;
};

// A display of the counter: its plate, the amount on it and its title above.
class VisorBanco : public Instance {
  public:
    VisorBanco(const Settings& settings, bool divida) : settings_(settings), divida_(divida) {
        picture = &pictures::bank_display();
    }
    void draw(const World& world, DrawList& out) const override {
        Instance::draw(world, out);
        const Valores& v = career(world).valores;
        const int idioma = settings_.idioma;
        const std::string quantia =
            divida_ ? number_to_text(v.dinheiro_emprestado) + std::string(kJuros.in(idioma)) : money_text(v.Money);
        TextStyle estilo = centred(Font::notice, 28);
        estilo.fit_width = picture->size.x - 40;
        shadowed_text(out, quantia, estilo, pos);
        TextStyle titulo = centred(Font::notice, 24);
        titulo.fit_width = picture->size.x;
        out.text(std::string((divida_ ? kTituloDivida : kTituloCaixa).in(idioma)), titulo, pos - Vec2{0, kTituloAcima});
    }

  private:
    const Settings& settings_;
    bool divida_;
};

void criar_notas(World& world, const Settings& settings) {
    struct Nota {
        Modo modo;
        Tri rotulo;
        void (*acao)(Valores&);
    };
    static constexpr Nota kNotas[] = {
        {Modo::emprestar, {"100.000$", "100.000$", "100.000$"}, [](Valores& v) { emprestar(v, 100'000); }},
        {Modo::emprestar, {"50.000$", "50.000$", "50.000$"}, [](Valores& v) { emprestar(v, 50'000); }},
        {Modo::emprestar, {"10.000$", "10.000$", "10.000$"}, [](Valores& v) { emprestar(v, 10'000); }},
        {Modo::pagar, {"10.000$", "10.000$", "10.000$"}, [](Valores& v) { pagar(v, 10'000); }},
        {Modo::pagar, {"50.000$", "50.000$", "50.000$"}, [](Valores& v) { pagar(v, 50'000); }},
        {Modo::pagar, kTudo, pagar_tudo},
    };
    for (int i = 0; i < 6; ++i) {
        const Nota& n = kNotas[i];
        world.create<BotaoQuantia>({kNotasX[i % 3], kLinhaNotas}, settings, n.modo, n.rotulo,
                                   [acao = n.acao](World& w) { acao(career(w).valores); });
    }
}

}  // namespace

void build_banco(World& world) {
    Context& ctx = context(world);
    world.create<Decor>({0, 0}, pictures::bank_backdrop());
    world.create<BancoTela>({-100, -100});
    world.create<VisorBanco>(kVisorDivida, ctx.settings, true);
    world.create<VisorBanco>(kVisorCaixa, ctx.settings, false);
    criar_notas(world, ctx.settings);
    world.create<BotaoModo>({390, kLinhaModos}, ctx.settings, kRotuloEmprestar, Modo::emprestar);
    world.create<BotaoModo>({610, kLinhaModos}, ctx.settings, kRotuloPagar, Modo::pagar);
    world.create<TextosBanco>({0, 0}, ctx.settings);
    BotaoModo::mudar_modo(world, Modo::emprestar);
    create_back_to_events(world);
}

}  // namespace hfc
