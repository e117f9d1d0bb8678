// The club numbers and the long-lived holder of the computer clubs.
#include "season/club_records.h"

#include "season/cup_opponents.h"
#include "gamestate/context.h"

namespace hfc {

namespace {

// numero_time(n) for n = 1 .. 10.
constexpr std::array<int, 10> kNumerosLiga = {235, 236, 237, 238, 239, 247, 245, 248, 246, 244};

}  // namespace

int numero_time(int n) { return n >= 1 && n <= 10 ? kNumerosLiga[static_cast<std::size_t>(n - 1)] : 0; }

int numero_copa(int n) { return n >= 2 && n <= 5 ? 238 + n : 0; }

int time_do_numero(int numero) {
    for (int n = 1; n <= 10; ++n)
        if (numero_time(n) == numero) return n;
    return 0;
}

int copa_do_numero(int numero) { return numero >= 240 && numero <= 243 ? numero - 238 : 0; }

ClubRecords::ClubRecords() {
    persistent = true;
    visible = false;
    set_timer(kTimerSorteio, 1);  // the cup opponents draw one frame after they come into being
}

void ClubRecords::on_timer(World& world, int timer) {
    if (timer != kTimerSorteio) return;
    const Context& ctx = context(world);
    if (!ctx.slot) return;
    // A new game draws once its country, difficulty and name are chosen, whenever the records came into being.
    if (!started(ctx.slot->career)) {
        set_timer(kTimerSorteio, 1);
        return;
    }
    sortear_adversarios(*this, ctx.slot->career.valores, world.random());
}

ClubRecords& criar_clubes(World& world) {
    for (ClubRecords* old : world.all<ClubRecords>()) world.destroy(*old);
    return world.create<ClubRecords>({-1000, -1000});
}

ClubRecords& clubes(World& world) {
    if (ClubRecords* r = world.first<ClubRecords>()) return *r;
    return world.create<ClubRecords>({-1000, -1000});
}

const ClubRecords* clubes_se_existem(const World& world) { return world.first<ClubRecords>(); }

const Clube* clube_do_numero(const World& world, int numero) {
    const ClubRecords* r = clubes_se_existem(world);
    if (!r) return nullptr;
    if (const int n = time_do_numero(numero); n >= 2) return &r->time(n);
    if (const int n = copa_do_numero(numero); n >= 2) return &r->adversario(n);
    return nullptr;
}

std::string nome_do_clube(const World& world, int numero) {
    if (numero == kNumeroTime1) return career(world).valores.nome;
    const Clube* c = clube_do_numero(world, numero);
    return c ? c->nome : std::string();
}

double* pontos_do_clube(Career& career, int numero) {
    const int n = time_do_numero(numero);
    return n >= 1 ? &career.tabela.pontos[static_cast<std::size_t>(n - 1)] : nullptr;
}

}  // namespace hfc
