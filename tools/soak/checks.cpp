// The soak runs' checks on the career and on what the game writes.
#include "soak/checks.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "market/catalogue.h"
#include "gamestate/new_game/name_field.h"
#include "gamestate/slot_file.h"
#include "runtime/key_value_file.h"
#include "runtime/utf8.h"

namespace hfc::soak {

namespace {

// Seventeen significant digits are enough to tell any two doubles apart, so totals that differ
// only in the last bit still print differently. 0.1 comes out as 0.10000000000000001.
std::string numero(double v) {
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

// The outfield families keep one record a place; the goalkeeper has a single one, for which lugar
// is ignored. Any family without records would also land on Gol0, so callers must pass only the
// four playing families, as registro_difere does.
const AtributosJogador& registro(const ControleHabilidades& h, Familia f, std::size_t lugar) {
    switch (f) {
        case Familia::defesa:
            return h.Def[lugar];
        case Familia::meio:
            return h.Meio[lugar];
        case Familia::ataque:
            return h.Ata[lugar];
        default:
            return h.Gol0;
    }
}

std::vector<std::string> linhas(const std::string& texto) {
    std::vector<std::string> out;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace

// Walks the slot file's own key table, so the limits tested are the ones declared there. Text
// values are tested only for the length of the name, and keys not marked as loaded are skipped.
// Two rules that a single key's range cannot express follow the loop.
std::string fora_da_faixa(const Career& c) {
    Career& copia = const_cast<Career&>(c);  // the table's getters are shared with the loader; nothing is written
    const Settings s;
    for (const SlotKey& k : slot_keys()) {
        const SlotKey::Field f = k.field(copia, s);
        if (const auto* t = std::get_if<std::string*>(&f)) {
            if (k.key == "nome" && character_count(**t) > kNameLimit) return k.section + "." + k.key + "=" + **t;
            continue;
        }
        if (!k.loaded) continue;
        double v = 0;
        std::visit(
            [&v](auto* p) {
                using T = std::remove_cv_t<std::remove_pointer_t<decltype(p)>>;
                // Strings were dealt with above, but visit must compile for each alternative of
                // the variant, so the cast is left out for them.
                if constexpr (!std::is_same_v<T, std::string>) v = static_cast<double>(*p);
            },
            f);
        // Both limits are inclusive. A key marked whole also needs no fraction: 2.5 fails because
        // its floor is 2.
        const bool dentro = std::isfinite(v) && v >= k.min && v <= k.max && (!k.whole || std::floor(v) == v);
        if (!dentro) return k.section + "." + k.key + "=" + numero(v);
    }
    // Only these two speeds exist, so 0.75 is reported even though it lies between them.
    if (c.valores.velocidade_jogo != 1 && c.valores.velocidade_jogo != 0.5)
        return "Velocidade.velocidade=" + numero(c.valores.velocidade_jogo);
    for (Familia f : familias)
        for (int p = 0; p < familia_info(f).lugares; ++p) {
            const Lugar& l = c.lugares(f).lugar[static_cast<std::size_t>(p)];
            // Index and count must be zero together: an entry held zero times, or a count without
            // an entry, is reported.
            if ((l.indice == 0) != (l.contagem == 0))
                return std::string(familia_info(f).raiz_lugar) + " place " + std::to_string(p) + " index " +
                       std::to_string(l.indice) + " count " + std::to_string(l.contagem);
        }
    return "";
}

// Starts from the club totals and takes off each filled place once, whatever its count. With an
// attack total of 8 and players worth 4 and 3, the excess is 1. An index that no catalogue knows
// takes nothing off, so it leaves the excess higher instead of failing here.
Sobra sobra_dos_totais(const Career& c) {
    Sobra s{c.valores.ataque, c.valores.defesa, c.valores.capacidade};
    for (Familia f : familias)
        for (const Lugar& l : c.lugares(f).lugar) {
            if (l.indice == 0) continue;
            if (const Jogador* j = entrada_jogador(f, l.indice)) {
                s.ataque -= j->ataque;
                s.defesa -= j->defesa;
            } else if (const Tecnico* t = f == Familia::tecnico ? entrada_tecnico(l.indice) : nullptr) {
                // Indices are counted within a family, so the coach and stadium catalogues are
                // asked only for their own family; the same number elsewhere means another entry.
                s.ataque -= t->ataque;
                s.defesa -= t->defesa;
            } else if (const Estadio* e = f == Familia::estadio ? entrada_estadio(l.indice) : nullptr) {
                s.capacidade -= e->capacidade;
            }
        }
    return s;
}

std::string registro_difere(const Career& c) {
    for (Familia f : {Familia::goleiro, Familia::defesa, Familia::meio, Familia::ataque})
        for (int p = 0; p < familia_info(f).lugares; ++p) {
            const auto i = static_cast<std::size_t>(p);
            const int indice = c.lugares(f).lugar[i].indice;
            const Jogador* j = entrada_jogador(f, indice);
            const AtributosJogador& a = registro(c.habilidades, f, i);
            // The record is a plain copy, so exact comparison is right even for fractions, and the
            // purchase list must name the same entry. For a place without a catalogue entry only
            // the name, attack and defence are looked at.
            const bool igual = j ? a.Nome == j->nome && a.Chute == j->chute && a.Vel == j->velocidade &&
                                       a.Range == j->range && a.Hab == j->habilidade && a.Ata == j->ataque &&
                                       a.Def == j->defesa && c.lugares(f).comprado[i] == indice
                                 : a.Nome.empty() && a.Ata == 0 && a.Def == 0;
            if (!igual)
                return std::string(familia_info(f).raiz_lugar) + " place " + std::to_string(p) + " holds entry " +
                       std::to_string(indice) + " but its record names '" + a.Nome + "'";
        }
    return "";
}

std::string diferenca(const std::string& salvo, const Career& c, const Settings& s) {
    return diferenca_de_textos(salvo, career_text(c, s, "", SaveKind::service), s);
}

// Passing both texts through the loader and the writer gives them the same layout and line order,
// so a line by line comparison is enough. Both are written with the same settings s, so a
// difference in settings does not show up here.
std::string diferenca_de_textos(const std::string& salvo, const std::string& esperado, const Settings& s) {
    const std::vector<std::string> a = linhas(career_text(load_career(salvo), s, "", SaveKind::service));
    const std::vector<std::string> b = linhas(career_text(load_career(esperado), s, "", SaveKind::service));
    // Runs to the longer text, so a surplus line at the end counts as a difference against
    // "(none)".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)";
        const std::string y = i < b.size() ? b[i] : "(none)";
        // Built once, on the way out of the loop. NOLINTNEXTLINE(performance-inefficient-string-concatenation)
        if (x != y) return "file " + x + " / game " + y;
    }
    return "";
}

// The gate shares ownership of the record, so the record stays valid for as long as the driver
// keeps the gate. The driver is held by plain pointer and must stay at its address while the gate
// can be called.
void Vigia::acompanhar(test::Driver& d) {
    std::shared_ptr<Disco> disco = disco_;
    test::Driver* driver = &d;
    d.storage().gate = [disco, driver] {
        disco->mexeu = true;
        disco->sala = driver->room();
        const Context& ctx = driver->game().context();
        // Without an open slot the career of the last operation stays in the record.
        if (ctx.slot) disco->carreira = ctx.slot->career;
        disco->settings = ctx.settings;
        return true;
    };
    // Before the first save there is nothing to compare a reopened slot with.
    reaberto_ = !ultimo_salvo_.empty();
    aberto_ = false;
}

// Works in three steps: on the first frame with a slot it takes the baselines, on every frame with
// a slot it checks the career, and after a disk operation it checks whether the file changed.
std::string Vigia::depois_do_quadro(test::Driver& d) {
    Context& ctx = d.game().context();
    if (!ctx.slot) {
        aberto_ = false;
        return "";
    }
    Slot& slot = *ctx.slot;
    if (!aberto_) {
        // A slot has just been opened: its totals set the excess that every later frame must keep, and its file
        // as it is now is what a save must change.
        aberto_ = true;
        sobra_ = sobra_dos_totais(slot.career);
        ultimo_arquivo_.clear();
        d.storage().read(slot.arquivo, ultimo_arquivo_);
        // The read above passes the gate too and must not count as the game's.
        disco_->mexeu = false;
        // If another slot is opened first, the comparison stays pending until the saved one is
        // opened.
        if (reaberto_ && started(slot.career) && slot.arquivo == arquivo_salvo_) {
            reaberto_ = false;
            const std::string dif = diferenca(ultimo_salvo_, slot.career, ctx.settings);
            if (!dif.empty()) return "the reopened slot differs from the last save: " + dif;
        }
    }
    if (std::string e = conferir_carreira(slot.career); !e.empty()) return e;
    if (!disco_->mexeu) return "";
    // Copied before the read below, which passes the gate and overwrites the record with the
    // career as it stands now, perhaps already changed since the save.
    const Career no_disco = disco_->carreira;
    const Settings settings = disco_->settings;
    std::string texto;
    d.storage().read(slot.arquivo, texto);
    disco_->mexeu = false;  // our own read
    // A disk operation that leaves the text as it was, such as a read by the game, is not counted
    // as a save.
    if (texto.empty() || texto == ultimo_arquivo_) return "";
    salvamentos_ += 1;
    ultimo_salvo_ = texto;
    arquivo_salvo_ = slot.arquivo;
    const std::string anterior = ultimo_arquivo_;
    ultimo_arquivo_ = texto;
    // Quitting a shoot-out books the tie as lost into the last save and changes nothing else in it.
    std::string dif;
    if (d.frame().quit && disco_->sala == Room::disputa_penalti) {
        // The expected file is therefore the one before this save with just these three keys
        // replaced, not the career held in memory.
        KeyValueFile esperado = KeyValueFile::parse(anterior);
        esperado.set_number("Copas", "PlacarEu", no_disco.eliminatoria.eu);
        esperado.set_number("Copas", "PlacarVoce", no_disco.eliminatoria.voce);
        esperado.set_number("Copas", "Parar", no_disco.eliminatoria.parar ? 1 : 0);
        dif = diferenca_de_textos(texto, esperado.serialize(), settings);
    } else {
        dif = diferenca(texto, no_disco, settings);
    }
    return dif.empty() ? "" : "the saved file loads back otherwise: " + dif;
}

std::string Vigia::conferir_carreira(const Career& c) {
    if (std::string e = fora_da_faixa(c); !e.empty()) return "a value out of its range: " + e;
    // For the case below: a file with capacity 500 and a stadium of 800 opens with an excess of
    // -300. Selling the stadium stops the total at 0 with no stadium left, so the excess becomes 0
    // and is kept as the new baseline.
    const Sobra agora = sobra_dos_totais(c);
    // A stadium sold takes its capacity off but never below none: where a damaged file held less capacity than its
    // stadiums, the excess moves up towards nothing, and that is the excess kept from then on.
    if (c.valores.capacidade == 0 && agora.capacidade > sobra_.capacidade && agora.capacidade <= 0)
        sobra_.capacidade = agora.capacidade;
    // A strict run also fixes the excess itself: attack and defence stand exactly 1 above the
    // squad, and capacity equals that of the stadiums.
    if (!(agora == sobra_) || (estrito_ && !(agora == Sobra{1, 1, 0})))
        return "the club totals differ from the squad's: attack " + numero(c.valores.ataque) + " defence " +
               numero(c.valores.defesa) + " capacity " + numero(c.valores.capacidade) + ", excess over the squad " +
               numero(agora.ataque) + " " + numero(agora.defesa) + " " + numero(agora.capacidade) + " (was " +
               numero(sobra_.ataque) + " " + numero(sobra_.defesa) + " " + numero(sobra_.capacidade) + ")";
    if (estrito_)
        if (std::string e = registro_difere(c); !e.empty()) return "the attribute record differs: " + e;
    return "";
}

}  // namespace hfc::soak
