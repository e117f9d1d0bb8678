// The career soak run: a bot that founds a club and plays it, by what the screens draw and the career holds, through
// pointer input alone.
#include "soak/career/career.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "soak/career/scene_bot.h"
#include "soak/session.h"
#include "support/places.h"
#include "support/rooms.h"
#include "season/cup_won_panel.h"
#include "season/league_table.h"
#include "season/post_match_panel.h"
#include "season/season_end.h"
#include "season/wheel.h"
#include "market/card.h"
#include "market/catalogue.h"
#include "market/message_box.h"
#include "market/places.h"
#include "market/shop_table.h"
#include "story/intro_arrow.h"
#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "ui/popup.h"

namespace hfc::soak {

namespace {

// The run looks for these labels on the country screen. pais_ indexes them, so their order ties
// seeds to countries: seeds 0 and 1 take Brazil, 2 and 3 England, 4 and 5 Spain, then it starts
// over.
constexpr const char* kPaises[] = {"Brazil", "England", "Spain"};
constexpr long kQuadrosPorSala = 60 * 60 * 15;     // 15 minutes in one screen outside a match: it cannot be left
constexpr long kQuadrosPorPartida = 60 * 60 * 40;  // a match with its scenes
// The draw is made once per call of passo(), which may wait through many frames, so this counts
// steps and not frames.
constexpr int kUmaReaberturaEm = 4000;             // actions between quits, on average

// Both ends count as inside, and the test rests on the order in which Room declares its values.
bool entre(Room s, Room a, Room b) { return s >= a && s <= b; }

// Players and coaches are measured by attack plus defence but stadiums by seats, so values compare
// only where the unit is the same. An index that no table knows is worth 0.
double valor(Familia f, int indice) {
    if (const Jogador* j = entrada_jogador(f, indice)) return j->ataque + j->defesa;
    if (f == Familia::tecnico)
        if (const Tecnico* t = entrada_tecnico(indice)) return t->ataque + t->defesa;
    if (f == Familia::estadio)
        if (const Estadio* e = entrada_estadio(indice)) return e->capacidade;
    return 0;
}

// One deal: sell what stands in a place, then buy an entry into it.
struct Negocio {
    Familia familia = Familia::goleiro;
    int vender = -1;  // the place to sell first, -1 none
    int comprar = 0;  // the entry to buy, 0 none
};

// What filling the empty player places costs at least: for each family, its cheapest entries not in the squad.
double custo_minimo(const Career& c, Familia sem_um = Familia::tecnico) {
    double total = 0;
    // The default for sem_um names a family this loop does not visit, so by default every empty
    // player place is counted.
    for (Familia f : {Familia::goleiro, Familia::defesa, Familia::meio, Familia::ataque}) {
        int vazios = 0;
        for (int p = 0; p < familia_info(f).lugares; ++p) vazios += indice_no_lugar(c, f, p) == 0;
        // The place that the deal under study will fill needs no reserve. With three empty places
        // in the family and free entries at 100, 200 and 300, two places remain and 300 is kept
        // back.
        if (f == sem_um) vazios -= 1;
        std::vector<int> precos;
        for (int e = 1; e <= familia_info(f).entradas; ++e)
            if (!no_elenco(c, f, e)) precos.push_back(preco(f, e));
        std::sort(precos.begin(), precos.end());
        // If a family has fewer entries left than empty places, only those entries are added up,
        // so the index stays inside the list.
        for (int k = 0; k < vazios && k < static_cast<int>(precos.size()); ++k)
            total += precos[static_cast<std::size_t>(k)];
    }
    return total;
}

// The best deal for the club's strength that its cash allows, keeping enough to fill the empty places.
std::optional<Negocio> planejar(const Career& c) {
    const bool completo = elenco_completo(c);
    std::optional<Negocio> melhor;
    // Only a gain above 0 is taken, and an equal one does not replace the earlier find, so a club
    // with nothing to improve gets no deal at all.
    double ganho_melhor = 0;
    for (Familia f : familias) {
        const FamiliaInfo& info = familia_info(f);
        const bool jogador = f != Familia::tecnico && f != Familia::estadio;
        for (int p = 0; p < info.lugares; ++p) {
            const int atual = indice_no_lugar(c, f, p);
            // Empty player places come first; the rest waits for a full squad and keeps a cushion.
            if (!completo && (!jogador || atual != 0)) continue;
            // With gaps in the squad the reserve is what the other empty places need; with a full
            // squad it is a flat 30000.
            const double reserva = !completo ? custo_minimo(c, f) : 30000;
            // The card that would be sold is reckoned at half its price. With 100000 in cash, a
            // card priced 40000 and a full squad, up to 90000 can be spent: 100000 + 20000 -
            // 30000.
            const double caixa = c.valores.Money + preco(f, atual) / 2.0 - reserva;
            // A stadium that the fans fill comes before anything else: the tickets pay for the rest.
            const bool cheio = c.valores.torcida >= 0.8 * c.valores.capacidade;
            for (int e = 1; e <= info.entradas; ++e) {
                if (no_elenco(c, f, e) || preco(f, e) > caixa) continue;
                // The 1000 for an empty place favours filling it over a small upgrade elsewhere,
                // such as a missing coach against a slightly better player.
                double ganho = valor(f, e) - valor(f, atual) + (atual == 0 ? 1000 : 0);
                // Seats would swamp the other gains, so the stadium gets its own scale: 1e6 and
                // more when the fans fill 80 percent of the present one and the new one is larger,
                // otherwise 0, which can never win.
                if (f == Familia::estadio) ganho = cheio && valor(f, e) > valor(f, atual) ? 1e6 + valor(f, e) : 0;
                if (ganho > ganho_melhor) {
                    ganho_melhor = ganho;
                    melhor = Negocio{f, atual == 0 ? -1 : p, e};
                }
            }
        }
    }
    return melhor;
}

// Plays one career from founding to the end of the run. jogar() repeats passo(), which does one
// small action for whatever is on the screen, and reads the career in between to report seasons
// and decide when to stop. Methods do not wait for a result: they press, return, and look again at
// the next step. A deal in negocio_ outlives room changes: clube() plans it, na_loja() carries it
// out, and caixas() answers the shop's question by whether it is set.
class Carreira {
  public:
    Carreira(std::uint64_t semente, int temporadas)
        : s_(semente, true),
          dado_(semente * 2654435761u + 7),
          cena_(semente + 99),
          semente_(semente),
          temporadas_(temporadas),
          dificuldade_(static_cast<int>(semente % 2)),
          pais_(static_cast<int>((semente / 2) % 3)) {
        nome_ = "soak";
        // Four letters come from the seed in base 26, lowest digit first: seed 27 gives "bbaa", so
        // the club is "soakbbaa". The loop ends by length, so small seeds are padded with "a".
        for (std::uint64_t k = semente; nome_.size() < 8; k /= 26) nome_.push_back(static_cast<char>('a' + k % 26));
    }

    int jogar() {
        std::printf("career seed %llu difficulty %s country %s\n", static_cast<unsigned long long>(semente_),
                    dificuldade_ ? "medium" : "easy", kPaises[pais_]);
        while (true) {
            passo();
            // Failures are looked at before the career, so a broken step is reported at once and
            // not hidden by an ending that the same step reached.
            if (!s_.falha().empty()) return falhar(s_.falha());
            if (!erro_.empty()) return falhar(erro_);
            const Context& ctx = s_.d().game().context();
            // Until a slot is open and its club founded there is no season to read, and the
            // founding screens are simply played on.
            if (!ctx.slot || !started(ctx.slot->career)) continue;
            const Career& c = ctx.slot->career;
            if (temporada_ == 0) temporada_ = c.valores.temporada;
            if (c.valores.temporada != temporada_) {
                // The line must be printed before temporada_ moves on: it carries the number of
                // the season just finished, while the other figures are already those of the new
                // one.
                linha(c);
                temporada_ = c.valores.temporada;
            }
            if (campeao(c)) {
                linha(c);
                std::printf("career seed %llu done: every title in %d seasons\n",
                            static_cast<unsigned long long>(semente_), c.valores.temporada - 1);
                return 0;
            }
            // The season must pass the limit, so with 3 asked for the run stops when season 4
            // opens, after the line for season 3.
            if (c.valores.temporada > temporadas_) {
                std::printf("career seed %llu done: %d seasons played\n", static_cast<unsigned long long>(semente_),
                            temporadas_);
                return 0;
            }
        }
    }

  private:
    static bool campeao(const Career& c) {
        // All the leagues are needed, but of the cups only the one at index 5.
        return std::all_of(c.trofeus.liga.begin(), c.trofeus.liga.end(), [](bool b) { return b; }) && c.trofeus.copa[5];
    }

    void linha(const Career& c) {
        int titulos = 0, copas = 0, cartas = 0;
        for (bool b : c.trofeus.liga) titulos += b;
        for (bool b : c.trofeus.copa) copas += b;
        for (bool b : c.cartas.carta_existe) cartas += b;
        // Ends as the highest number among the read letters, counted from 1, with 0 for none:
        // letters 1 and 3 read give 3.
        int lida = 0;
        for (int n = 0; n < 8; ++n)
            if (c.cartas.check_box[static_cast<std::size_t>(n)]) lida = n + 1;
        const Memoria m = memoria();
        std::printf(
            "season %d place %d division %d cup %d leagues %d cups %d letters %d last-read %d money %.0f debt %.0f "
            "attack %.0f defence %.0f frames %ld reopens %d saves %d rss_kb %ld hwm_kb %ld\n",
            temporada_, lugar_ + 1, c.valores.divisao, c.valores.copa, titulos, copas, cartas, lida, c.valores.Money,
            c.valores.dinheiro_emprestado, c.valores.ataque, c.valores.defesa, s_.quadros(), s_.reaberturas(),
            s_.vigia().salvamentos(), m.rss, m.hwm);
        // Output to a pipe or file is buffered, so without the flush the finished seasons would be
        // lost if the process were killed.
        std::fflush(stdout);
    }

    // Prints the room and all the texts drawn at that moment, since the screen is gone once the
    // run ends. The 1 it returns becomes the result of jogar_carreira().
    int falhar(const std::string& e) {
        std::printf("career seed %llu FAILED in room %s, season %d: %s\n", static_cast<unsigned long long>(semente_),
                    test::room_name(s_.d().room()), temporada_, e.c_str());
        std::string textos;
        for (const std::string& t : s_.d().texts()) textos += " '" + t + "'";
        std::printf("  drawn:%s\n", textos.c_str());
        return 1;
    }

    World& w() { return s_.d().game().world(); }
    // Needs an open slot, as the pointer is not checked; call it only from rooms that are reached
    // with a career loaded.
    Career& carreira() { return s_.d().game().context().slot->career; }
    // Instances stand in world coordinates and presses are made in view coordinates: with the view
    // at (1000, 0), an instance at (1200, 300) is pressed at (200, 300).
    Vec2 na_vista(const Instance& i) { return i.pos - w().view_pos(); }

    // Returns false without pressing when the label is not drawn, which callers use to wait or to
    // take another way.
    bool clicar_texto(std::string_view t) {
        Vec2 at;
        if (!s_.d().find_label(t, at)) return false;
        s_.clicar(at);
        return true;
    }
    bool desenhado(std::string_view nome, Vec2& at, int& quadro) {
        // The first match in drawing order wins. When there is none, at and quadro keep their old
        // values, so they may be read only after a true result.
        for (const DrawCommand& c : s_.d().frame().draw.commands)
            if (const auto* p = std::get_if<DrawPicture>(&c); p && p->picture->name == nome) {
                at = p->pos - s_.d().frame().view.min;
                quadro = p->frame;
                return true;
            }
        return false;
    }
    void voltar() {
        Vec2 at;
        int q = 0;
        if (desenhado("back_button", at, q)) {
            s_.clicar(at);
        } else {
            s_.clicar(kReturnPlace);
        }
        s_.esperar(2);
    }

    // The order matters: the clock for the room comes first, then the rare quit, then anything
    // that covers the screen, and only then the room itself, whose buttons cannot be counted on
    // while a box lies over them.
    void passo() {
        const Room agora = s_.d().room();
        // An empty sala_ differs from every room, so the clock also restarts at the first step and
        // after a reopening.
        if (agora != sala_) {
            if (depurar_) {
                const Context& ctx = s_.d().game().context();
                std::printf("  room %s -> %s money %.0f\n", test::room_name(sala_), test::room_name(agora),
                            ctx.slot ? ctx.slot->career.valores.Money : 0.0);
            }
            sala_ = agora;
            desde_ = s_.quadros();
        }
        const bool partida = entre(agora, Room::jogo, Room::atacante);
        if (s_.quadros() - desde_ > (partida ? kQuadrosPorPartida : kQuadrosPorSala)) {
            erro_ = "a screen that it cannot leave";
            return;
        }
        if (dado_.whole(1, kUmaReaberturaEm) == 1) {
            s_.reabrir();
            sala_.reset();
            // The plan was made from the career as it stood before the quit, so it is dropped and
            // made anew.
            negocio_.reset();
            return;
        }
        if (caixas()) return;
        if (partida) {
            partida_(agora);
            return;
        }
        switch (agora) {
            case Room::inicial:
                if (!clicar_texto("START")) s_.esperar();
                return;
            case Room::escolha_save:
                s_.clicar(test::places::kSlot[0]);
                return;
            case Room::dificuldade:
                if (!clicar_texto(dificuldade_ ? "MEDIUM" : "EASY")) s_.esperar();
                return;
            case Room::pais: {
                Vec2 at;
                // The press lands 80 units below the label, not on it.
                if (s_.d().find_label(kPaises[pais_], at)) s_.clicar(at + Vec2{0, 80});
                s_.esperar();
                return;
            }
            case Room::nome_time:
                nome_do_time();
                return;
            case Room::historia:
                if (const BotaoAvancar* b = w().first<BotaoAvancar>()) {
                    s_.clicar(na_vista(*b));
                } else {
                    s_.esperar(20);
                    s_.clicar({500, 300});
                }
                return;
            case Room::controle_time:
                clube();
                return;
            case Room::eventos:
                eventos();
                return;
            case Room::roleta:
                roleta();
                return;
            case Room::carta:
                cartas();
                return;
            case Room::banco:
                banco();
                return;
            case Room::times:
            case Room::copa1:
            case Room::copa2:
            case Room::copa3:
            case Room::copa4:
            case Room::copa5:
            case Room::copa6:
                s_.esperar(3);
                // PLAY is tried only with a full squad; otherwise the bot goes back, so that the
                // gaps can be filled first.
                if (!elenco_completo(carreira()) || !clicar_texto("PLAY")) voltar();
                s_.esperar(2);
                return;
            case Room::classificacao:
                // The table exists only while it is shown, so the place is noted here for the
                // season's line.
                if (const LeagueTable* t = w().first<LeagueTable>()) lugar_ = t->lugar;
                s_.esperar(10);
                voltar();
                return;
            default:
                break;
        }
        // The shops are recognised by lookup, so they need no cases in the switch above.
        if (loja_da_sala(agora)) {
            na_loja();
            return;
        }
        // The cup brackets and the screens the bot only looks at.
        s_.esperar(dado_.whole(5, 40));
        // Half of the steps here press a random point and stay in the room; the other half leave,
        // so the visit ends by chance.
        if (agora == Room::uniforme && dado_.whole(0, 1) == 0) {
            s_.clicar({dado_.real(0, 1000), dado_.real(0, 560)});
            return;
        }
        voltar();
    }

    // Whatever stands over a screen and waits for a press: a popup, the shop's box, a panel.
    bool caixas() {
        World& mundo = w();
        if (const Popup* p = mundo.first<Popup>()) {
            s_.esperar(5);
            s_.clicar(na_vista(*p));
            return true;
        }
        if (const BoxAvisos* m = mundo.first<BoxAvisos>()) {
            s_.esperar(3);
            Vec2 at;
            if (s_.d().find_label("YES", at)) {
                // YES is right only when a planned deal raised the question; without one, a
                // question is declined so that nothing is sold or bought by accident.
                s_.clicar(negocio_ ? at : at + Vec2{200, 0});  // NO lies 200 units to the right
            } else {
                s_.clicar(na_vista(*m));
            }
            return true;
        }
        if (const FinalJogo* p = mundo.first<FinalJogo>()) {
            s_.esperar(20);
            s_.clicar(na_vista(*p));
            return true;
        }
        if (mundo.exists<FinalLiga>()) {
            // Read before the press below, which may take the final table away.
            if (const LeagueTable* t = mundo.first<LeagueTable>()) lugar_ = t->lugar;
            s_.esperar(30);
            s_.clicar({500, 300});
            return true;
        }
        if (const FinalCopa* p = mundo.first<FinalCopa>()) {
            s_.esperar(30);
            s_.clicar(na_vista(*p));
            return true;
        }
        return false;
    }

    // Types the name one press per step, each time comparing what the career holds with the wanted
    // name, so a lost press is simply made again.
    void nome_do_time() {
        const std::string& atual = carreira().valores.nome;
        if (atual == nome_) {
            s_.esperar(2);
            if (!clicar_texto("START")) s_.esperar();
            return;
        }
        // While the text is a beginning of the name, the next letter is pressed: "soa" of
        // "soakbbaa" asks for "k". If that letter is not drawn, the press goes to the name field.
        if (atual.size() < nome_.size() && nome_.compare(0, atual.size(), atual) == 0) {
            if (!clicar_texto(std::string(1, nome_[atual.size()]))) s_.clicar({505, 300});
        } else {
            Vec2 at;
            int q = 0;
            // Text that does not begin the name is deleted until it does; the placeholder is not
            // deleted but pressed.
            if (atual != kPlaceholderName && desenhado("delete_icon", at, q)) {
                s_.clicar(at);
            } else {
                s_.clicar({505, 300});  // the first press takes the placeholder away
            }
        }
        s_.esperar(2);
    }

    void clube() {
        s_.esperar(2);
        const Career& c = carreira();
        // A deal still open from an earlier step is carried on, not planned again, so the count of
        // attempts keeps its meaning.
        if (!negocio_) {
            negocio_ = planejar(c);
            tentativas_ = 0;
        }
        if (negocio_) {
            s_.clicar(botao_da_loja());
            return;
        }
        // Now and then a look at another screen, the manual save or the badges.
        switch (dado_.whole(0, 14)) {
            case 0:
                clicar_texto("TEAM");
                return;
            case 1:
                clicar_texto("CALENDAR");
                return;
            case 2:
                clicar_texto("TROPHIES");
                return;
            case 3:
                clicar_texto("UNIFORM");
                return;
            case 4:
                s_.clicar(test::places::kManualSave);
                s_.esperar(5);
                return;
            case 5:
                s_.clicar(test::places::kDivisionBadge);  // the league table
                return;
            case 6:
                s_.clicar(test::places::kCupBadge);  // the bracket
                return;
            default:
                clicar_texto("PLAY");
                return;
        }
    }

    // The family's numeric value is the index, so kShop must follow the order of Familia. Call it
    // only with a deal set.
    Vec2 botao_da_loja() const { return test::places::kShop.at(static_cast<std::size_t>(negocio_->familia)); }

    void na_loja() {
        s_.esperar(3);
        const LojaInfo* l = loja_da_sala(s_.d().room());
        const Career& c = carreira();
        // The count comes last in the test, so it rises only in the right shop. Sales, page turns
        // and purchases all use it up: twelve steps are allowed and the thirteenth drops the deal.
        if (!negocio_ || l->familia != negocio_->familia || ++tentativas_ > 12) {
            negocio_.reset();
            voltar();
            return;
        }
        Negocio& n = *negocio_;
        // The sale is confirmed in a box that caixas() answers in a later step, so the place is
        // pressed again until the career shows it empty.
        if (n.vender >= 0 && indice_no_lugar(c, n.familia, n.vender) != 0) {
            s_.clicar(l->cartas.at(static_cast<std::size_t>(n.vender)));
            return;
        }
        // From here on the deal only buys. Were the place still marked for sale, the new card
        // landing in it would be sold at the next step.
        n.vender = -1;
        // An entry already in the squad means the purchase went through. The cash is checked again
        // because the plan only estimated what the sale would bring.
        if (n.comprar == 0 || no_elenco(c, n.familia, n.comprar) || preco(n.familia, n.comprar) > c.valores.Money) {
            negocio_.reset();
            voltar();
            return;
        }
        int menor = 1000, maior = 0;
        for (const EntryCard* card : w().all<EntryCard>()) {
            if (card->familia() != n.familia) continue;
            if (card->indice() == n.comprar) {
                s_.clicar(na_vista(*card));
                return;
            }
            menor = std::min(menor, card->indice());
            maior = std::max(maior, card->indice());
        }
        // Turn the page towards the entry.
        s_.clicar(maior < n.comprar ? test::places::kNextPage : test::places::kPreviousPage);
        s_.esperar(3);
    }

    void eventos() {
        s_.esperar(3);
        const Career& c = carreira();
        Vec2 at;
        int q = 0;
        // The career must allow a spin and the button must be drawn; otherwise the step falls
        // through to the letters, the bank and at last the match.
        if (pode_girar_agora(c.status) && desenhado("wheel_icon_button", at, q)) {
            s_.clicar(at);
            return;
        }
        if (c.cartas.existe_carta && desenhado("botao_cartas", at, q)) {
            s_.clicar(at);
            return;
        }
        // The cash must exceed the whole debt, not just equal it. banco() makes the same test, so
        // a visit made to pay does pay.
        const bool pagar = c.valores.dinheiro_emprestado > 0 && c.valores.Money > c.valores.dinheiro_emprestado;
        if (pagar || !elenco_completo(c) || dado_.whole(0, 19) == 0) {
            s_.clicar(test::places::kBank);
            return;
        }
        if (dado_.whole(0, 29) == 0) {
            voltar();
            return;
        }
        if (!clicar_texto("NEXT MATCH")) voltar();
        s_.esperar(2);
    }

    void roleta() {
        s_.esperar(5);
        if (pode_girar_agora(carreira().status) && clicar_texto("SPIN")) {
            s_.esperar(60);
            return;
        }
        const Roleta* r = w().first<Roleta>();
        // While the wheel turns the bot stays and looks again; a missing wheel counts as stopped,
        // so the room is still left.
        if (r && r->girar) {
            s_.esperar(30);
            return;
        }
        s_.esperar(30);
        voltar();
    }

    void cartas() {
        s_.esperar(5);
        const Cartas& c = carreira().cartas;
        for (int n = 0; n < 8; ++n) {
            // Takes the first letter that exists and is unread, one per step. Letters are counted
            // from 0 here but from 1 in the picture names. One whose icon is not drawn is passed
            // over.
            if (!c.carta_existe[static_cast<std::size_t>(n)] || c.check_box[static_cast<std::size_t>(n)]) continue;
            Vec2 at;
            int q = 0;
            if (desenhado("icon_carta" + std::to_string(n + 1), at, q)) {
                s_.clicar(at + Vec2{35, 0});
                s_.esperar(dado_.whole(20, 90));
                return;
            }
        }
        voltar();
    }

    void banco() {
        s_.esperar(3);
        const Valores& v = carreira().valores;
        if (v.dinheiro_emprestado > 0 && v.Money > v.dinheiro_emprestado) {
            clicar_texto("Pay");
            s_.esperar(2);
            // The amounts are looked for only after the press on Pay and a short wait. Without the
            // label for the whole debt, the part payment is tried.
            if (!clicar_texto("All debt")) clicar_texto("10.000$");
        } else if (!elenco_completo(carreira()) || (v.dinheiro_emprestado == 0 && v.Money > 200000)) {
            // A squad that cannot be filled borrows what it lacks; a rich club borrows a little and pays it back.
            clicar_texto("Loan");
            s_.esperar(2);
            // A squad with gaps takes the larger loan at all times; a rich club tosses a coin
            // between the two.
            clicar_texto(!elenco_completo(carreira()) || dado_.whole(0, 1) ? "50.000$" : "10.000$");
        }
        s_.esperar(5);
        voltar();
    }

    void partida_(Room agora) {
        if (agora == Room::jogo || agora == Room::jogoCOPA) {
            // A weaker club defends, a stronger one attacks; the lit button shows the stance.
            const Valores& v = carreira().valores;
            // Both clubs are summed: 150 against 160 defends, and equal sums attack.
            const char* postura = v.ataque + v.defesa < v.ataqueA + v.defesaA ? "DEFENSE" : "ATTACK";
            Vec2 at;
            if (s_.d().find_label(postura, at)) {
                // The inverse of na_vista(): the label was found in view coordinates, but the
                // world is searched in its own.
                const Instance* b = w().topmost_at(at + w().view_pos());
                // Frame 0 is the unlit button, so the stance is pressed only when it is not yet in
                // force; otherwise the match just runs on.
                if (b && b->frame == 0) {
                    s_.clicar(at);
                    return;
                }
            }
            s_.esperar(10);
            return;
        }
        // The other rooms of a match are playable scenes, left to the scene bot, which drives the
        // same session.
        cena_.jogar(s_);
    }

    Sessao s_;
    Random dado_;
    BotDeCena cena_;
    std::uint64_t semente_;
    int temporadas_;
    int dificuldade_;
    int pais_;
    std::string nome_;
    std::optional<Negocio> negocio_;
    int tentativas_ = 0;        // presses in the shop for the deal: a refused deal is given up
    std::optional<Room> sala_;  // none before the first look and after a reopening
    // The frame count at which the present room was entered, against which passo() measures its
    // limits.
    long desde_ = 0;
    // 0 until a founded career is first seen, which keeps that first season from being reported as
    // a change.
    int temporada_ = 0;
    // Counted from 0 and one higher in the report; it holds the last table seen, which may be
    // older than the line that prints it.
    int lugar_ = 0;
    // Set by passo() when a room outlasts its limit; jogar() ends the run as soon as it is not
    // empty.
    std::string erro_;
    // Any value of the variable turns on the log of room changes.
    bool depurar_ = std::getenv("HFC_SOAK_DEBUG") != nullptr;
};

}  // namespace

// Returns 0 when the seasons are played or the titles won, and 1 on a failure.
int jogar_carreira(std::uint64_t semente, int temporadas) { return Carreira(semente, temporadas).jogar(); }

}  // namespace hfc::soak
