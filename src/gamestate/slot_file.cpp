// The slot file's table of keys, and loading and writing by it.
#include "gamestate/slot_file.h"

#include <cmath>
#include <limits>

#include "gamestate/new_game/name_field.h"
#include "runtime/key_value_file.h"
#include "runtime/utf8.h"

namespace hfc {

namespace {

// Stands for "no limit" in the table. Being the largest finite double, it still keeps infinity out
// of range.
constexpr double kBig = std::numeric_limits<double>::max();

using Field = SlotKey::Field;
using Getter = std::function<Field(Career&, const Settings&)>;

// Collects the table's rows in call order. Each helper makes a row that is both loaded and
// written; the two rows that are written but not loaded are pushed by hand in build().
struct Builder {
    std::vector<SlotKey> keys;

    // `min` and `max` are both allowed values, and `whole` refuses fractions. `fallback` is only
    // recorded in the row: load_career leaves a missing or bad key at whatever a new Career holds.
    void number(std::string section, std::string key, Getter g, double fallback, double min, double max,
                bool whole = true, SlotKey::Writer writer = SlotKey::Writer::both) {
        keys.push_back({std::move(section), std::move(key), std::move(g), fallback, min, max, whole, true, writer});
    }
    // For amounts that may have fractions and have no upper limit. It serves points, crowd and
    // skill rows as well as money.
    void money(std::string section, std::string key, Getter g, double fallback, double min = -kBig) {
        number(std::move(section), std::move(key), std::move(g), fallback, min, kBig, false);
    }
    // Stored as 0 or 1. Anything else, such as 2 or 0.5, fails valid() and counts as damage.
    void flag(std::string section, std::string key, Getter g, bool fallback) {
        number(std::move(section), std::move(key), std::move(g), fallback ? 1 : 0, 0, 1);
    }
    // The zeros are placeholders: load_career takes a text before it reaches the range check, so
    // any text is accepted.
    void text(std::string section, std::string key, Getter g) {
        keys.push_back({std::move(section), std::move(key), std::move(g), 0, 0, 0, false, true, SlotKey::Writer::both});
    }
};

// The getters outlive this function, so each must capture loop variables and locals by value; a
// reference would dangle once the table is built.
std::vector<SlotKey> build() {
    Builder b;
    using C = Career;
    using S = Settings;
    // In the order the save service writes them.
    b.money(
        "Dinheiro", "Money", [](C& c, const S&) { return Field{&c.valores.Money}; }, 200000);
    b.money(
        "Dinheiro", "Emprestado", [](C& c, const S&) { return Field{&c.valores.dinheiro_emprestado}; }, 0, 0);
    b.text("Nome", "nome", [](C& c, const S&) { return Field{&c.valores.nome}; });
    // The range alone lets 0.75 through; repair() then narrows the speed to exactly 0.5 or 1.
    b.number(
        "Velocidade", "velocidade", [](C& c, const S&) { return Field{&c.valores.velocidade_jogo}; }, 1, 0.5, 1, false);
    b.number(
        "Config", "temporada", [](C& c, const S&) { return Field{&c.valores.temporada}; }, 1, 1, 1e9);
    // The sound setting is copied into the slot file but not read back from it, hence `loaded` is
    // false. Its getter points into the const Settings, which store() could not write to.
    b.keys.push_back({"Config", "musica", [](C&, const S& s) { return Field{&s.musica}; }, 0, 0, 1, true, false,
                      SlotKey::Writer::both});
    b.flag(
        "Config", "Roleta", [](C& c, const S&) { return Field{&c.status.pode_girar}; }, true);
    b.number(
        "Config", "RoletaFalta", [](C& c, const S&) { return Field{&c.status.rodadas_falta}; }, 0, 0, 5);
    // The four uniform rows differ only in key and member. They are marked for the service writer,
    // so a manual save leaves the old file's values for them alone.
    const auto uniform = [&](const char* key, int Status::*field) {
        b.number(
            "Config", key, [field](C& c, const S&) { return Field{&(c.status.*field)}; }, 0, 0, 1e6, true,
            SlotKey::Writer::service);
    };
    uniform("camisa", &Status::camisa);
    uniform("escudo", &Status::escudo);
    uniform("adorno1", &Status::adorno1);
    uniform("adorno2", &Status::adorno2);
    b.flag(
        "Config", "Cartas", [](C& c, const S&) { return Field{&c.cartas.existe_carta}; }, true);
    // Keys count from 1 and the array from 0: Cartas1 is carta_existe[0], the only one of the
    // eight whose fallback is true.
    for (int n = 0; n < 8; ++n)
        b.flag(
            "Config", "Cartas" + std::to_string(n + 1),
            [n](C& c, const S&) { return Field{&c.cartas.carta_existe[static_cast<std::size_t>(n)]}; }, n == 0);
    for (int n = 0; n < 8; ++n)
        b.flag(
            "Config", "CheckCartas" + std::to_string(n + 1),
            [n](C& c, const S&) { return Field{&c.cartas.check_box[static_cast<std::size_t>(n)]}; }, false);
    for (int n = 0; n < 4; ++n)
        b.number(
            "Config", "PosCartas" + std::to_string(n + 1),
            [n](C& c, const S&) { return Field{&c.cartas.pos_liga[static_cast<std::size_t>(n)]}; }, 0, 0, 9);
    b.money(
        "Habilidades", "ataque", [](C& c, const S&) { return Field{&c.valores.ataque}; }, 1);
    b.money(
        "Habilidades", "defesa", [](C& c, const S&) { return Field{&c.valores.defesa}; }, 1);
    b.number(
        "Config", "time", [](C& c, const S&) { return Field{&c.valores.time}; }, 0, 0, 1e6);
    b.number(
        "Config", "level", [](C& c, const S&) { return Field{&c.valores.level}; }, 0, -kBig, kBig, false);
    b.number(
        "Config", "Divisao", [](C& c, const S&) { return Field{&c.valores.divisao}; }, 4, 1, 4);
    b.number(
        "Config", "copa", [](C& c, const S&) { return Field{&c.valores.copa}; }, 1, 1, 6);
    b.money(
        "Config", "torcida", [](C& c, const S&) { return Field{&c.valores.torcida}; }, 0, 0);
    b.number(
        "Config", "pais", [](C& c, const S&) { return Field{&c.valores.pais}; }, 3, 0, 3);
    b.number(
        "Config", "dificuldade", [](C& c, const S&) { return Field{&c.valores.dificuldade}; }, 0, 0, 1);
    // Like musica it is written but not loaded, and a manual save skips it as well.
    b.keys.push_back({"Config", "idioma", [](C&, const S& s) { return Field{&s.idioma}; }, 0, 0, 2, true, false,
                      SlotKey::Writer::service});
    b.money(
        "Config", "Capacidade", [](C& c, const S&) { return Field{&c.valores.capacidade}; }, 0, 0);
    // Squad places: Estadio, tecnico, meio, zaga, ataque, goleiro, in the writers' order.
    for (Familia f :
         {Familia::estadio, Familia::tecnico, Familia::meio, Familia::defesa, Familia::ataque, Familia::goleiro}) {
        const FamiliaInfo& info = familia_info(f);
        // Each place gives two rows: the entry number, where 0 means none, and a count of 0 or 1.
        // The ranges are checked row by row here; whether the two agree is left to repair().
        for (int p = 0; p < info.lugares; ++p) {
            const auto i = static_cast<std::size_t>(p);
            b.number(
                "Jogadores", chave_lugar_indice(f, p),
                [f, i](C& c, const S&) { return Field{&c.lugares(f).lugar[i].indice}; }, 0, 0, info.entradas);
            b.number(
                "Jogadores", chave_lugar_contagem(f, p),
                [f, i](C& c, const S&) { return Field{&c.lugares(f).lugar[i].contagem}; }, 0, 0, 1);
        }
    }
    for (int n = 0; n < 10; ++n)
        b.money(
            "TabelaCamp", "Ponto" + std::to_string(n + 1),
            [n](C& c, const S&) { return Field{&c.tabela.pontos[static_cast<std::size_t>(n)]}; }, 0, 0);
    // Week and Cont are tied together: repair() compares them once both are loaded, so a change to
    // either range must be checked against its rule.
    b.number(
        "TabelaCamp", "Week", [](C& c, const S&) { return Field{&c.tabela.cont2}; }, 1, 1, 20);
    b.number(
        "TabelaCamp", "Cont", [](C& c, const S&) { return Field{&c.tabela.cont}; }, 0, 0, 18);
    // The same key name as in "Config" above but another value; the section keeps them apart.
    b.number(
        "Copas", "copa", [](C& c, const S&) { return Field{&c.eliminatoria.copa}; }, 1, 1, 9);
    b.money(
        "Copas", "PlacarEu", [](C& c, const S&) { return Field{&c.eliminatoria.eu}; }, 0, 0);
    b.money(
        "Copas", "PlacarVoce", [](C& c, const S&) { return Field{&c.eliminatoria.voce}; }, 0, 0);
    b.flag(
        "Copas", "Parar", [](C& c, const S&) { return Field{&c.eliminatoria.parar}; }, true);
    b.number(
        "Config", "Calendario", [](C& c, const S&) { return Field{&c.valores.calendario}; }, 1, 1, 27);
    b.flag(
        "Config", "CopaContinua", [](C& c, const S&) { return Field{&c.valores.caiu}; }, false);
    b.flag(
        "Config", "CopaGanhou", [](C& c, const S&) { return Field{&c.valores.ganhou}; }, false);
    // Written from division 4 down to 1, while the array counts up from division 1, so "liga4" is
    // liga[3].
    for (int d : {4, 3, 2, 1})
        b.flag(
            "Trofeus", "liga" + std::to_string(d),
            [d](C& c, const S&) { return Field{&c.trofeus.liga[static_cast<std::size_t>(d - 1)]}; }, false);
    for (int n = 1; n <= 6; ++n)
        b.flag(
            "Trofeus", "copa" + std::to_string(n),
            [n](C& c, const S&) { return Field{&c.trofeus.copa[static_cast<std::size_t>(n - 1)]}; }, false);
    // The attribute record, places in the order Ata0 .. Ata2, Def0 .. Def2, Meio0 .. Meio2, Gol0.
    struct Place {
        std::string name;
        // A plain function pointer is enough, since the lambdas below capture nothing. It finds
        // the record in whichever career is passed, so one table serves all careers.
        AtributosJogador* (*get)(ControleHabilidades&);
    };
    const std::vector<Place> places = {
        {"Ata0", [](ControleHabilidades& h) { return &h.Ata[0]; }},
        {"Ata1", [](ControleHabilidades& h) { return &h.Ata[1]; }},
        {"Ata2", [](ControleHabilidades& h) { return &h.Ata[2]; }},
        {"Def0", [](ControleHabilidades& h) { return &h.Def[0]; }},
        {"Def1", [](ControleHabilidades& h) { return &h.Def[1]; }},
        {"Def2", [](ControleHabilidades& h) { return &h.Def[2]; }},
        {"Meio0", [](ControleHabilidades& h) { return &h.Meio[0]; }},
        {"Meio1", [](ControleHabilidades& h) { return &h.Meio[1]; }},
        {"Meio2", [](ControleHabilidades& h) { return &h.Meio[2]; }},
        {"Gol0", [](ControleHabilidades& h) { return &h.Gol0; }},
    };
    // Copies the pointer out of `p`, because `places` is gone when the getter runs.
    for (const Place& p : places)
        b.text("Atributos", "Nome" + p.name, [g = p.get](C& c, const S&) { return Field{&g(c.habilidades)->Nome}; });
    for (const Place& p : places)
        b.text("Atributos", "spr" + p.name, [g = p.get](C& c, const S&) { return Field{&g(c.habilidades)->spr}; });
    using A = AtributosJogador;
    // The attribute is the outer loop and the place the inner: ChuteAta0, ChuteAta1 and so on to
    // ChuteGol0, then VelAta0, sixty keys in all. The first pair spells out its type and the other
    // five follow it, so a member added here must have the same type.
    for (auto [stem, member] : {std::pair{"Chute", &A::Chute},
                                {"Vel", &A::Vel},
                                {"Range", &A::Range},
                                {"Hab", &A::Hab},
                                {"Def", &A::Def},
                                {"Ata", &A::Ata}})
        for (const Place& p : places)
            b.number(
                "Atributos", stem + p.name,
                [g = p.get, m = member](C& c, const S&) { return Field{&(g(c.habilidades)->*m)}; }, 0, 0, 1e6, false);
    b.text("Atributos", "NomeTec0", [](C& c, const S&) { return Field{&c.habilidades.Tec0.Nome}; });
    b.text("Atributos", "EstiloTec0", [](C& c, const S&) { return Field{&c.habilidades.Tec0.Estilo}; });
    b.text("Atributos", "sprTec0", [](C& c, const S&) { return Field{&c.habilidades.Tec0.spr}; });
    b.number(
        "Atributos", "AtaTec0", [](C& c, const S&) { return Field{&c.habilidades.Tec0.Ata}; }, 0, 0, 1e6, false);
    b.number(
        "Atributos", "DefTec0", [](C& c, const S&) { return Field{&c.habilidades.Tec0.Def}; }, 0, 0, 1e6, false);
    b.text("Atributos", "TempTec0", [](C& c, const S&) { return Field{&c.habilidades.Tec0.Temp}; });
    // Owned-entry mirrors.
    for (Familia f : {Familia::ataque, Familia::meio, Familia::defesa, Familia::goleiro, Familia::tecnico}) {
        const FamiliaInfo& info = familia_info(f);
        for (int p = 0; p < info.lugares; ++p) {
            const auto i = static_cast<std::size_t>(p);
            // Holds an entry number up to `entradas`, not a yes or no. The stadium has no such
            // row, as its family is left out of this loop.
            b.number(
                "Jogadores", chave_comprado(f, p), [f, i](C& c, const S&) { return Field{&c.lugares(f).comprado[i]}; },
                0, 0, info.entradas);
        }
    }
    // A member of a local is not moved by itself on return; without std::move the whole table
    // would be copied.
    return std::move(b.keys);
}

// Both limits are included. For "pais", 0 to 3 and whole, 3 passes while 4 and 2.5 do not.
bool valid(const SlotKey& k, double v) {
    if (v < k.min || v > k.max) return false;
    return !k.whole || std::floor(v) == v;
}

// Writes through whichever pointer the field holds, converting to its type. A string or a pointer
// to const matches no branch and is left alone. Call it only after valid() has passed, since
// casting a value that an int cannot hold is undefined.
void store(const Field& field, double v) {
    std::visit(
        [v](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, double>) *p = v;
            if constexpr (std::is_same_v<T, int>) *p = static_cast<int>(v);
            if constexpr (std::is_same_v<T, bool>) *p = v != 0;
        },
        field);
}

// Values that are each in range but disagree with each other take the nearest consistent value.
bool repair(Career& c) {
    // Runs on a fully loaded career, since its rules compare values that come from different keys.
    // A true result means something was changed, and load_career reports that as damage.
    bool damaged = false;
    if (c.valores.velocidade_jogo != 1 && c.valores.velocidade_jogo != 0.5) {
        c.valores.velocidade_jogo = 1;
        damaged = true;
    }
    // The name field gives at most ten characters.
    std::string& nome = c.valores.nome;
    // Counts characters, not bytes, so ten accented letters stay whole even when UTF-8 needs
    // twenty bytes for them.
    if (character_count(nome) > kNameLimit) {
        nome = std::string(first_characters(nome, kNameLimit));
        damaged = true;
    }
    Tabela& t = c.tabela;
    // Week may equal Cont or be one ahead, and 20 with 18 is the one wider gap allowed. With Cont
    // 5, Week may be 5 or 6.
    const bool consistent = t.cont2 == t.cont || t.cont2 == t.cont + 1 || (t.cont2 == 20 && t.cont == 18);
    if (!consistent) {
        // Cont is believed and Week follows it: Cont 5 with Week 9 becomes Week 6. As Cont is at
        // most 18, the result stays within Week's own range.
        t.cont2 = t.cont + 1;
        damaged = true;
    }
    for (Familia f : familias) {
        const FamiliaInfo& info = familia_info(f);
        for (int p = 0; p < info.lugares; ++p) {
            Lugar& l = c.lugares(f).lugar[static_cast<std::size_t>(p)];
            // A place holds an entry exactly when its count is 1.
            if ((l.indice == 0) != (l.contagem == 0)) {
                // Neither half can be trusted alone, so the place is reset as a whole: entry 7
                // with count 0 loses the entry too.
                l = Lugar{};
                damaged = true;
            }
        }
    }
    return damaged;
}

}  // namespace

// Built at the first call and then shared by loading and writing, so both sides use the same keys.
// The reference stays valid for the rest of the program.
const std::vector<SlotKey>& slot_keys() {
    static const std::vector<SlotKey> keys = build();
    return keys;
}

// Starts from a default career and overwrites only what the text supplies in good form, so it
// gives a usable career even for an empty text. Problems go to `report`, which may be null.
Career load_career(const std::string& text, LoadReport* report) {
    Career career;
    // The getters need a Settings argument. The rows that point into it are not loaded, so its
    // values do not matter.
    const Settings no_settings;
    const KeyValueFile file = KeyValueFile::parse(text);
    bool damaged = file.bad_lines() > 0;
    for (const SlotKey& k : slot_keys()) {
        if (!k.loaded) continue;
        const Field field = k.field(career, no_settings);
        // A missing text keeps its default and is no damage.
        if (auto* s = std::get_if<std::string*>(&field)) {
            if (auto v = file.get(k.section, k.key)) **s = *v;
            continue;
        }
        // A missing number is no damage either; only a key that is there but unreadable or out of
        // range is.
        if (!file.has(k.section, k.key)) continue;
        const auto v = file.number(k.section, k.key);
        if (v && valid(k, *v)) {
            store(field, *v);
        } else {
            damaged = true;  // the field keeps its default
        }
    }
    // Needs |= here: with || the repair would be skipped once damage had been found, and the
    // career would keep its contradictions.
    damaged |= repair(career);
    if (report) report->damaged = damaged;
    return career;
}

// Lays the career over the old file's text instead of starting empty, so keys outside the table
// survive a save. The caller must therefore pass the text now on disk.
std::string career_text(const Career& career, const Settings& settings, const std::string& old_text, SaveKind kind) {
    KeyValueFile file = KeyValueFile::parse(old_text);
    Career& c = const_cast<Career&>(career);  // the table's getters are shared with the loader; nothing is written
    for (const SlotKey& k : slot_keys()) {
        // Skipping a row leaves that key as the old text had it, or absent if it was not there.
        if (kind == SaveKind::manual && k.writer == SlotKey::Writer::service) continue;
        // Strips const from the type first, because the settings rows point to const values.
        // Whatever is not a string is written as a number, so a true flag becomes 1 and a false
        // one 0, the form flag() accepts at loading.
        std::visit(
            [&](auto* p) {
                using T = std::remove_cv_t<std::remove_pointer_t<decltype(p)>>;
                if constexpr (std::is_same_v<T, std::string>)
                    file.set_text(k.section, k.key, *p);
                else
                    file.set_number(k.section, k.key, static_cast<double>(*p));
            },
            k.field(c, settings));
    }
    return file.serialize();
}

}  // namespace hfc
