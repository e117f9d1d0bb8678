// The shoot-out's series, score boxes, kicker, ball, keepers, dive area, booking and the write at the program's end.
#include "scenes/shootout/shootout_scene.h"

#include <algorithm>
#include <utility>

#include "match/season_link.h"
#include "gamestate/context.h"
#include "ui/decor.h"
#include "ui/label.h"
#include "art/paint/fonts.h"
#include "art/scenes/scene_art.h"
#include "runtime/key_value_file.h"

namespace hfc {

namespace {

// Runs the shoot-out as alternating kicks, where the keeper in goal tells whose turn it is: the
// club's own keeper means the opponent kicks. A kick is counted in cobranca when it is taken but
// booked only when its banner ends, so the booking sees the count already moved on by one. The
// booking replaces keeper and ball, and a new own keeper asks the controller for the countdown to
// the next opposing kick. A level score after five pairs starts a new run that can end after any
// pair.
constexpr int kTimerSerie = 0;     // the end of a run of five pairs, 0.1 s after its last booking
constexpr int kTimerContagem = 1;  // the countdown before an opponent's kick, a second a step
constexpr int kFimDaSerie = 6;
constexpr int kSegundo = kFrameRate;
constexpr int kEsperaBanner = 30;
constexpr Vec2 kCaixaTime{182, 472};
constexpr Vec2 kCaixaAdv{818, 472};
constexpr double kMarcas[5] = {-128, -67, -3, 61, 124};
constexpr double kAbaixoDoNome = 38;
constexpr Colour kAzulCaixa = 0x1f64aa;      // rgb(31, 100, 170)
constexpr Colour kVermelhoCaixa = 0x981d1d;  // rgb(152, 29, 29)
constexpr double kRumosAdversario[] = {90, 85, 110, 118, 65};

// One keeper stands in goal at a time, since registrar_cobranca destroys the old one before it
// creates the next; that makes the first one found the right one.
GoleiroFrentePenalti* goleiro_em_pe(const World& world) { return world.first<GoleiroFrentePenalti>(); }

bool vez_do_time(const World& world) {
    const GoleiroFrentePenalti* g = goleiro_em_pe(world);
    // This is not the plain opposite of vez_do_adversario: with no keeper in goal both are false,
    // and neither side can kick.
    return g && !g->do_time;
}

BoxMarcaPenalti* caixa(const World& world, bool time) {
    for (BoxMarcaPenalti* b : world.all<BoxMarcaPenalti>())
        if (b->time == time) return b;
    return nullptr;
}

}  // namespace

bool vez_do_adversario(const World& world) {
    const GoleiroFrentePenalti* g = goleiro_em_pe(world);
    return g && g->do_time;
}

const AtributosJogador& cobrador_da_vez(const ControleHabilidades& h, int vez) {
    // The order is Meio[0], Meio[1], Meio[2], Ata[2], Ata[1]; a number outside 1 to 5 falls back
    // to the first kicker.
    switch (vez) {
        case 2:
            return h.Meio[1];
        case 3:
            return h.Meio[2];
        case 4:
            return h.Ata[2];
        case 5:
            return h.Ata[1];
        default:
            return h.Meio[0];
    }
}

Faixa forca_adversaria(int copa) {
    // The range is on the same scale as a player's chute. The ball is launched with half of the
    // number drawn, so a 16 in cup 5 gives 8.
    switch (copa) {
        case 2:
            return {12, 13};
        case 3:
            return {13, 14};
        case 4:
            return {15, 16};
        case 5:
            return {16, 17};
        case 6:
            return {17, 18};
        default:
            return {10, 12};
    }
}

LadoMarcado lado_da_marca(Vec2 centro, Vec2 marca) {
    // The centre circle is tested first, so the angle matters only outside it. A mark at exactly
    // 90 degrees counts as left and one at exactly 270 as right.
    if (distance(centro, marca) < kRaioMeio) return LadoMarcado::meio;
    const double rumo = direction_to(centro, marca);
    return rumo >= 90 && rumo < 270 ? LadoMarcado::esquerda : LadoMarcado::direita;
}

// ---- controller ----

void CtrlPenaltis::on_update(World& world) {
    // The new keeper only leaves a request; the timer is set here, and exchange clears the request
    // so that one keeper starts one countdown.
    if (std::exchange(contagem_pedida_, false)) set_timer(kTimerContagem, kSegundo);
    // The turn flags still hold the values from the end of the last frame, and the first block
    // that matches clears cobrou_penalti, so one kick moves the count by one.
    if (cobranca_time && cobrou_penalti) {
        // Without the cap, the fifth kick would leave cobrador at 6, which cobrador_da_vez answers
        // with the first kicker.
        cobrador = std::min(cobrador + 1, 5);
        cobranca += 1;
        cobrou_penalti = false;
    }
    if (cobranca_adv && cobrou_penalti) {
        cobranca += 1;
        cobrou_penalti = false;
    }
    if (fim_serie) {
        set_timer(kTimerSerie, kFimDaSerie);
        fim_serie = false;
    }
    // The count reaches 3 as soon as the opponent's first kick is released, while the ball is
    // still in flight. verificar_fim is raised at the booking and makes the comparison wait for
    // it. The fifth pair, at 11, is left to the series timer.
    const bool par_completo = cobranca == 3 || cobranca == 5 || cobranca == 7 || cobranca == 9;
    if (alternadas && verificar_fim && par_completo) {
        if (gol_time != gol_adv)
            encerrar(world);
        else
            verificar_fim = false;
    }
    if (acabou_penaltis) encerrar(world);
    // At 11 the turn flags stay as they are until the series timer starts a new run or the tie
    // ends.
    if (cobranca <= 10) {
        cobranca_time = cobranca % 2 == 1;
        cobranca_adv = !cobranca_time;
    }
}

void CtrlPenaltis::on_timer(World& world, int timer) {
    if (timer == kTimerSerie) {
        // The tie is not closed here: acabou_penaltis makes the next on_update call encerrar.
        if (gol_time != gol_adv) {
            acabou_penaltis = true;
            return;
        }
        // verificar_fim is still set from the run just ended. Left true, it would let a 1-0 lead
        // end the tie at count 3, before the opponent's reply was booked.
        fim_serie = verificar_fim = cobrou_penalti = acabou_penaltis = false;
        for (BoxMarcaPenalti* b : world.all<BoxMarcaPenalti>()) b->tudo_false = true;
        alternadas = true;
        gol_time = gol_adv = 0;
        cobranca_time = true;
        cobranca_adv = false;
        cobrador = 1;
        cobranca = 1;
    }
    // If the turn has passed to the other side meanwhile, the countdown is not set again and
    // stops.
    if (timer == kTimerContagem && vez_do_adversario(world)) {
        seg -= 1;
        if (seg > 0) {
            set_timer(kTimerContagem, kSegundo);
        } else {
            // The ball launches itself on its next update, while the kick is counted through the
            // same flag the player's kick uses. seg goes back to 3 for the next opposing kick.
            if (BolaPenalti* b = world.first<BolaPenalti>()) b->chutar_adversario = true;
            cobrou_penalti = true;
            seg = 3;
        }
    }
}

void CtrlPenaltis::encerrar(World& world) {
    // on_update can call this twice in a frame and again in later frames, so only the first call
    // may write the result and change rooms.
    if (decidido) return;
    decidido = true;
    Career& c = career(world);
    // Callers come here only with unequal scores. The career gets a bare 1-0 or 0-1, so a
    // shoot-out won 4-3 is stored as 1-0.
    const bool venceu = gol_time > gol_adv;
    c.eliminatoria.eu = venceu ? 1 : 0;
    c.eliminatoria.voce = venceu ? 0 : 1;
    c.eliminatoria.parar = false;
    go_to(world, sala_chave(c.valores.copa));
}

void CtrlPenaltis::on_program_end(World& world) {
    Context& ctx = context(world);
    if (!ctx.slot) return;
    Career& c = ctx.slot->career;
    // Left before it was decided, the tie is lost, however the kicks stood.
    if (!decidido) {
        c.eliminatoria.eu = 0;
        c.eliminatoria.voce = 1;
        c.eliminatoria.parar = false;
    }
    std::string texto;
    // The three keys are set in the parsed copy of the existing file, so a file that can't be read
    // is not written at all.
    if (ctx.storage.read(ctx.slot->arquivo, texto) != Storage::Read::ok) return;
    KeyValueFile arquivo = KeyValueFile::parse(texto);
    arquivo.set_number("Copas", "PlacarEu", c.eliminatoria.eu);
    arquivo.set_number("Copas", "PlacarVoce", c.eliminatoria.voce);
    arquivo.set_number("Copas", "Parar", c.eliminatoria.parar ? 1 : 0);
    (void)ctx.storage.write(ctx.slot->arquivo, arquivo.serialize());
}

void CtrlPenaltis::draw(const World& world, DrawList& out) const {
    // The count is even only while an opposing kick is awaited. Once it is released the count
    // turns odd, which hides the number although seg is back at 3.
    const bool par = cobranca == 2 || cobranca == 4 || cobranca == 6 || cobranca == 8 || cobranca == 10;
    if (seg == 0 || !par || !vez_do_adversario(world)) return;
    const Vec2 v = world.view_pos();
    const std::string n = std::to_string(seg);
    out.text(n, centred(Font::digits, 64, kBlack), v + Vec2{501, 422});
    out.text(n, centred(Font::digits, 64, kWhite), v + Vec2{500, 420});
}

// ---- score boxes ----

BoxMarcaPenalti::BoxMarcaPenalti(bool time_) : time(time_) {
    picture = &pictures::caixa_placar();
    depth = -620;
}

void BoxMarcaPenalti::on_update(World&) {
    // The controller only raises tudo_false; the box clears its own marks at its next update and
    // lowers the flag.
    if (!tudo_false) return;
    marca_gol.fill(false);
    marca_errou.fill(false);
    tudo_false = false;
}

void BoxMarcaPenalti::draw(const World& world, DrawList& out) const {
    out.picture(*picture, 0, pos);
    TextStyle estilo = centred(Font::card, 22, time ? kAzulCaixa : kVermelhoCaixa);
    estilo.fit_width = pictures::kFaixaNomePlacar.size().x - 14;
    out.text(time ? career(world).valores.nome : nome_adversario(world), estilo, pos);
    for (int k = 1; k <= 5; ++k) {
        const Vec2 p = pos + Vec2{kMarcas[k - 1], kAbaixoDoNome};
        // The marks are indexed by kick number from 1, so slot 0 is not drawn, while kMarcas
        // starts at 0.
        if (marca_gol[static_cast<std::size_t>(k)]) out.picture(pictures::marca_gol(), 0, p);
        if (marca_errou[static_cast<std::size_t>(k)]) out.picture(pictures::marca_errou(), 0, p);
    }
}

// ---- kicker ----

void JogadorPenalti::on_update(World& world) {
    const CtrlPenaltis* ctrl = world.first<CtrlPenaltis>();
    if (!ctrl) return;
    if (ctrl->cobranca_time) copiar(cobrador_da_vez(career(world).habilidades, ctrl->cobrador));
    if (ctrl->cobranca_adv) {
        const Faixa f = forca_adversaria(career(world).valores.copa);
        nome.clear();
        // The strength is drawn anew every frame of the opponent's turn, and the ball keeps the
        // last value it got before the kick. The chutou test matters because the count already
        // says opponent while the player's own ball is still flying.
        chute = world.random().whole(f.de, f.ate);
        if (BolaPenalti* b = world.first<BolaPenalti>(); b && !b->chutou) b->forca_adversario = chute;
    }
}

void JogadorPenalti::draw(const World& world, DrawList& out) const {
    const CtrlPenaltis* ctrl = world.first<CtrlPenaltis>();
    // Both tests are needed: while an opposing ball is in flight the count is already odd, say 3,
    // and cobranca_time is true, but the own keeper is still in goal.
    if (ctrl && ctrl->cobranca_time && vez_do_time(world)) desenhar_painel(world, out, nome, chute, habilidade);
}

// ---- ball ----

BolaPenalti::BolaPenalti() { mira.arrasto = 150; }

void BolaPenalti::on_create(World&) {
    curvaChute = 0;
    voo.xKick = pos.x;
    voo.yKick = pos.y;
    profundidade();
}

bool BolaPenalti::mira_aberta(const World& world) const { return vez_do_time(world) && !chutou && !chutar3 && !chutar; }

void BolaPenalti::ao_escolher(World& world) {
    // The kick is counted here, ahead of its outcome, so the player's first kick is booked with
    // cobranca already at 2.
    if (CtrlPenaltis* c = world.first<CtrlPenaltis>()) c->cobrou_penalti = true;
    if (JogadorPenalti* j = world.nearest<JogadorPenalti>(pos); j && j->dominado) j->chutou = true;
}

FechoBanner BolaPenalti::fecho() const {
    FechoBanner f;
    f.contar = false;
    f.espera = kEsperaBanner;
    f.ao_fim = [](World& world, Banner& banner) {
        // The outcome is read from the banner, so the booking must come before the banner is
        // destroyed.
        registrar_cobranca(world, banner.desfecho);
        world.destroy(banner);
        reabrir_cena(world);
    };
    return f;
}

void BolaPenalti::on_update(World& world) {
    idade += 1;
    if (JogadorPenalti* j = world.nearest<JogadorPenalti>(pos); j && j->dominado) chute = j->chute;
    // Until the kick, the ball only waits for the player's input or the countdown's order. The
    // flight and the goal rules start on the frame after chutou is set.
    if (!chutou) {
        if (vez_do_time(world)) {
            entrada_de_chute(world);
            if (servir_chute(world)) chutou = true;
        } else if (vez_do_adversario(world) && chutar_adversario) {
            const double rumo = kRumosAdversario[world.random().whole(0, 4)];
            const double impulso = world.random().real(2, 5);
            chutar_bola(*this, voo, rumo, forca_adversario / 2, impulso, 0);
            chutar_adversario = false;
            chutou = true;
        }
        profundidade();
        return;
    }
    voar();
    regras_do_gol(world, goleiro_em_pe(world));
    // criouMira keeps the landing mark to one per ball.
    if (!criouMira && primeiroKick) {
        world.create<MiraBolaFalta>(voo.pouso());
        criouMira = true;
    }
    saidas(world);
    profundidade();
}

// ---- keepers ----

namespace {

RegrasGoleiro regras_da_disputa(bool do_time) {
    RegrasGoleiro r;
    r.alcance = 200;
    r.velocidade_andar = -1;
    r.escolha_do_jogador = do_time;
    return r;
}

}  // namespace

// The base class is built before the member do_time, so both of its arguments must use the
// parameter do_time_.
GoleiroFrentePenalti::GoleiroFrentePenalti(bool do_time_)
    : GoleiroFrente(do_time_ ? Shirt::own_keeper : Shirt::opponent_keeper, regras_da_disputa(do_time_)),
      do_time(do_time_) {}

void GoleiroFrentePenalti::on_create(World& world) {
    if (!do_time) return;
    // The controller must exist before an own keeper is created, otherwise no countdown starts and
    // the opponent never kicks.
    if (CtrlPenaltis* c = world.first<CtrlPenaltis>()) c->pedir_contagem();
}

void GoleiroFrentePenalti::on_update(World& world) {
    if (do_time) {
        const ClickPenaltiGoleiro* area = world.first<ClickPenaltiGoleiro>();
        // The side is copied every frame, so a mark moved during the countdown still counts.
        // Without an area he stays with the middle.
        lado = !area || area->meio ? LadoMarcado::meio : area->esquerda ? LadoMarcado::esquerda : LadoMarcado::direita;
    }
    const BolaPenalti* bola = world.first<BolaPenalti>();
    if (!bola) {
        vigiar(nullptr);
        return;
    }
    const BolaVista v = bola->vista();
    vigiar(&v);
}

// ---- dive area and mark ----

ClickPenaltiGoleiro::ClickPenaltiGoleiro() {
    picture = &pictures::area_mergulho();
    clickable = true;
    depth = -100;
}

void ClickPenaltiGoleiro::on_press(World& world, int touch, Vec2) {
    if (touch != 0 || !vez_do_adversario(world)) return;
    // Pressing lifts the old mark and releasing sets the new one, so the mark lands where the
    // finger leaves the screen and there is never more than one.
    for (MarcaPenaltiGoleiro* m : world.all<MarcaPenaltiGoleiro>()) world.destroy(*m);
}

void ClickPenaltiGoleiro::on_release(World& world, int touch, Vec2 at) {
    if (touch != 0 || !vez_do_adversario(world)) return;
    for (MarcaPenaltiGoleiro* m : world.all<MarcaPenaltiGoleiro>()) world.destroy(*m);
    world.create<MarcaPenaltiGoleiro>(at);
}

void ClickPenaltiGoleiro::on_update(World& world) {
    const MarcaPenaltiGoleiro* marca = world.first<MarcaPenaltiGoleiro>();
    const CtrlPenaltis* ctrl = world.first<CtrlPenaltis>();
    visible = vez_do_adversario(world) && ctrl && ctrl->seg > 0;
    // With no mark the three flags keep their last values, so lifting a mark to move it does not
    // send the keeper back to the middle.
    if (!marca || !vez_do_adversario(world)) return;
    const LadoMarcado l = lado_da_marca(pos, marca->pos);
    esquerda = l == LadoMarcado::esquerda;
    direita = l == LadoMarcado::direita;
    meio = l == LadoMarcado::meio;
}

void ClickPenaltiGoleiro::draw(const World&, DrawList& out) const { out.picture(*picture, 0, pos, {1, 1}, 0, 0.9); }

MarcaPenaltiGoleiro::MarcaPenaltiGoleiro() {
    picture = &pictures::marca_mergulho();
    depth = -110;
}

void MarcaPenaltiGoleiro::on_update(World& world) {
    if (!vez_do_adversario(world)) world.destroy(*this);
}

// ---- booking ----

void registrar_cobranca(World& world, DesfechoCena d) {
    CtrlPenaltis* ctrl = world.first<CtrlPenaltis>();
    GoleiroFrentePenalti* g = goleiro_em_pe(world);
    if (!ctrl || !g) return;
    // Any outcome other than a goal, a save included, is marked as a missed kick.
    const bool gol = d == DesfechoCena::goal;
    const int c = ctrl->cobranca;
    // do_time is copied because the keeper is destroyed on the next line and the branch below
    // still needs it.
    const bool do_time = g->do_time;
    world.destroy(*g);
    for (BolaPenalti* b : world.all<BolaPenalti>()) world.destroy(*b);
    for (MiraBolaFalta* m : world.all<MiraBolaFalta>()) world.destroy(*m);
    if (!do_time) {
        // The player's kick k is booked at cobranca 2k.
        if (gol) ctrl->gol_time += 1;
        // The player's third kick is booked at cobranca 6 and fills mark 3.
        if (BoxMarcaPenalti* b = caixa(world, true); b && c % 2 == 0 && c >= 2 && c <= 10)
            (gol ? b->marca_gol : b->marca_errou)[static_cast<std::size_t>(c / 2)] = true;
        world.create<GoleiroFrentePenalti>(boca::kGoleiro, true);
    } else {
        // The opponent's kick k is booked at cobranca 2k + 1.
        if (gol) ctrl->gol_adv += 1;
        if (c % 2 == 1 && c >= 3 && c <= 11) {
            // The opponent's third kick is booked at cobranca 7, and (7 - 1) / 2 fills mark 3.
            if (BoxMarcaPenalti* b = caixa(world, false))
                (gol ? b->marca_gol : b->marca_errou)[static_cast<std::size_t>((c - 1) / 2)] = true;
            ctrl->verificar_fim = true;
        }
        // Count 11 is the opponent's fifth kick, which completes the run of five pairs.
        if (c == 11) ctrl->fim_serie = true;
        world.create<GoleiroFrentePenalti>(boca::kGoleiro, false);
    }
    world.create<BolaPenalti>(kBolaDisputa);
}

// ---- set-up ----

void build_disputa_penalti(World& world) {
    world.release_textures();
    montar_boca(world, pictures::campo_falta(), pictures::arquibancada_falta());
    // The controller comes before the keepers and the ball, which look it up. The opponent's
    // keeper stands in goal first, so the player takes the first kick and no countdown runs yet.
    world.create<CtrlPenaltis>({0, 0});
    world.create<BoxMarcaPenalti>(kCaixaTime, true);
    world.create<BoxMarcaPenalti>(kCaixaAdv, false);
    world.create<JogadorPenalti>(kBatedorDisputa);
    world.create<ClickPenaltiGoleiro>(kAreaDisputa);
    world.create<GoleiroFrentePenalti>(boca::kGoleiro, false);
    world.create<BolaPenalti>(kBolaDisputa);
}

}  // namespace hfc
