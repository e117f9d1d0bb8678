// Cup club names: who each of the four cup opponents can be, and the fixed ties of every cup bracket.
#include "season/cup_names.h"

namespace hfc {
namespace {

// One name list; nome[0 .. quantos - 1] are in use.
struct ListaNomes {
    int quantos;
    std::array<std::string_view, 5> nome;
};

// kAdversarios[n - 2][lista] for record timeNCOPA, lists ordered as indice_lista_copa gives them.
// Levels 1 to 3 are the country's own cups (lower-league clubs at 1, regional at 2, top flight at 3);
// levels 4 and 5 are continental (South American for Brazil, European for England and Spain); level 6 is
// the world cup, its rounds against African, North American, South American and European clubs in turn.
// The four records of one cup never share a name, so the club meets four different clubs.
constexpr std::array<std::array<ListaNomes, 14>, 4> kAdversarios = {{
    // time2COPA, round of 16
    {{
        {3, {"Tamanduá EC", "Jequiá FC", "Canarinho EC"}},
        {3, {"Cresby", "Wenlow", "Scarrow"}},
        {2, {"CD Tomillar", "UD Brezales"}},
        {3, {"Vale Sapucaí", "Atl. Ibirapuí", "Sport Veredas"}},
        {3, {"Lynchford Utd", "Sedgecombe", "Pitchley Town"}},
        {2, {"UD Comarcal", "CD Pedrizas"}},
        {3, {"Real Carioca", "Sp. Tropeiro", "Sereia FC"}},
        {3, {"Westbridge", "Ashgrove City", "Marlcastle"}},
        {2, {"R. Sotomayor", "CD Tartessos"}},
        {3, {"Atl. Pampero", "Illimani FC", "Atl. Orinoco"}},
        {3, {"AC Lagunare", "SV Rheinfeld", "Havsund BK"}},
        {1, {"Estr. Andina"}},
        {1, {"Olymp. Azur"}},
        {2, {"Sahel Lions", "Union Atlas"}},
    }},
    // time3COPA, quarter-final
    {{
        {3, {"Sertão Novo", "Atl. Jatobá", "Boiadeiro FC"}},
        {3, {"Kettlemere", "Hobb's Bridge", "Grindlow Town"}},
        {2, {"CF Encinar", "Atl. Lentisco"}},
        {3, {"Colina Verde", "Recanto FC", "Esp. Cantar."}},
        {3, {"Merrowgate", "Barnstow Ath.", "Holmecliffe"}},
        {2, {"SD Vegamar", "CF Altozano"}},
        {3, {"Atl. Piratin.", "Centenário SC", "Vila Imperial"}},
        {3, {"Portmere", "Thornley Rov.", "Eastholme Utd"}},
        {2, {"Real Pinsapo", "Sp. del Norte"}},
        {3, {"Dep. Cordill.", "Sp. Ñandutí", "Chimborazo SC"}},
        {3, {"FC Elbstadt", "Ribatejo FC", "Glenmuir Utd"}},
        {1, {"Dep. Cumbres"}},
        {1, {"Borussia Harz"}},
        {3, {"Harbor Union", "Prairie City", "Tolteca FC"}},
    }},
    // time4COPA, semi-final
    {{
        {3, {"Sucuri FC", "Vila Sossego", "Campina Alta"}},
        {3, {"Fallowden", "Stowmarsh", "Cragley Utd"}},
        {2, {"CD Albarizas", "UD Jaral"}},
        {2, {"Lagoa Serena", "Pioneiro EC"}},
        {1, {"Chalkbury"}},
        {2, {"Real Olivar", "Dep. Campiña"}},
        {3, {"União Praiana", "Bandeira FC", "Leão Dourado"}},
        {3, {"Lindhurst Utd", "Beaumont Ath.", "Stanhope City"}},
        {2, {"Real Alcazaba", "Mirasierra CF"}},
        {3, {"Ferro Austral", "Atl. Cafetero", "Real Caribe"}},
        {3, {"AS Montclair", "Sokol Morava", "SC Polderland"}},
        {1, {"Gran Chaco FC"}},
        {1, {"Inter Adriat."}},
        {5, {"Atl. Porteño", "Dep. Llanos", "Pampa Negra", "Club Altura", "Sporting Inti"}},
    }},
    // time5COPA, final
    {{
        {3, {"Angico EC", "Unidos Brejo", "Mandacaru FC"}},
        {3, {"Bellmoor", "Tarnside", "Whitlock Ath."}},
        {2, {"Rayo Pinares", "CD Vallecillo"}},
        {2, {"Ubirajara SC", "Potiguara EC"}},
        {1, {"Eastwold Utd"}},
        {2, {"Racing Marea", "UD Alcotán"}},
        {3, {"Farol FC", "Atl. Planalto", "Galo Carijó"}},
        {3, {"Highcastle", "Redmarsh Utd", "Ravenhurst"}},
        {2, {"Real Galaico", "CD Tramontana"}},
        {3, {"Indep. Andino", "Sp. Altiplano", "Rioplatense"}},
        {3, {"Dinamo Vlasta", "Royal Ardenne", "Virtus Adige"}},
        {1, {"Farrapos FC"}},
        {1, {"R. Celtíbero"}},
        {3, {"Real Imperio", "R. Celtíbero", "AC Fortezza"}},
    }},
}};

// Brackets shared by England and Spain from level 4 on, and the world cup's; Brazil's world cup bracket
// differs from it in pairs 2 and 3 only.
constexpr ChaveCopa kEuropa4 = {{"US Collina", "VV Dijkstad", "IF Fjordvik"},
                                {{{"Douro SC", "FC Bellerive", true},
                                  {"AO Thalassa", "TuS Waldheim", false},
                                  {"FC Alpenrose", "Stade Ormeau", true},
                                  {"Slavoj Tisa", "KV Duinhaven", false}}},
                                true};
constexpr ChaveCopa kEuropa5 = {{"Serenissima", "Dynamo Neva", "RSC Brabant"},
                                {{{"SV Alpenland", "Highland Utd", false},
                                  {"Attikos FC", "Bosporus SK", true},
                                  {"Tagus SC", "Hanse Nord", false},
                                  {"Vistula KS", "Helvetia FC", true}}},
                                true};
constexpr ChaveCopa kMundo6 = {{"Nile Stars", "Baobab FC", "Lakeshore FC"},
                               {{{"Rift Valley", "Maple City", true},
                                 {"Kalahari FC", "Nordsee SV", false},
                                 {"Coral Bay FC", "Dep. Quetzal", true},
                                 {"Zambezi Utd", "Bayou City", false}}},
                               false};
constexpr ParFixo kMundo6Brasil2 = {"Sahara Stars", "Laguna Azul", true};
constexpr ParFixo kMundo6Brasil3 = {"Borealis FC", "Dep. Caimán", false};
constexpr ChaveCopa kMundo6Brasil = {
    kMundo6.avulso, {{kMundo6.par[0], kMundo6Brasil2, kMundo6Brasil3, kMundo6.par[3]}}, true};

// kChaves[copa - 1][pais].
constexpr std::array<std::array<ChaveCopa, 3>, 6> kChaves = {{
    {{
        {{"Juriti EC", "Siriema FC", "Paineira EC"},
         {{{"Inhambu EC", "Xodó FC", false},
           {"Peroba EC", "Aroeira FC", true},
           {"Urutau SC", "Taboca FC", false},
           {"Cupuaçu EC", "Quati EC", true}}},
         true},
        {{"Ousebury", "Harnley", "Swaleby"},
         {{{"Brackenby", "Thistleford", false},
           {"Wyckbridge", "Morrowdale", true},
           {"Gatterby", "Coppington", true},
           {"Wrenfield", "Lowick Utd", false}}},
         false},
        {{"CF Mimbrera", "UD Aulaga", "CD Jarales"},
         {{{"SD Bardales", "CF Espartal", true},
           {"UD Navazo", "CD Cerralbo", false},
           {"Atl. Zarzal", "CF Almendrico", false},
           {"UD Cantueso", "CD Romerillo", true}}},
         true},
    }},
    {{
        {{"Manacá FC", "Jequitibá EC", "Embaúba SC"},
         {{{"Sibipiruna", "Angelim EC", true},
           {"Uirapuru SC", "Bem-te-vi FC", false},
           {"Arara Azul", "Garça Branca", true},
           {"Cedro Alto", "Mogno FC", false}}},
         false},
        {{"Rotherfold", "Brinkmoor", "Torbrook"},
         {{{"Wickenden", "Sallowby", false},
           {"Nethercross", "Oldwick Rov.", true},
           {"Draycombe", "Fernleigh", false},
           {"Tyneholme", "Stokesdale", true}}},
         true},
        {{"CD Lomalta", "CF Hondonada", "UD Cerrillo"},
         {{{"SD Ribazo", "CF Vallejuelo", false},
           {"Atl. Cañada", "CD Alcornocal", true},
           {"UD Rastrojo", "CD Sauceda", true},
           {"Peña Azul CF", "CF Solanilla", false}}},
         false},
    }},
    {{
        {{"EC Atlântida", "Vitória Régia", "Porto Dourado"},
         {{{"Rio Capital", "Sport Serrano", false},
           {"Colosso FC", "Maré Alta", true},
           {"Cidade Luz", "Alvorecer EC", false},
           {"Real Baiano", "Metrópole FC", true}}},
         true},
        {{"Dunbridge", "Elmbury Town", "Harcourt Utd"},
         {{{"Moorgate City", "Tidewater", true},
           {"Greystone", "Bramwell Utd", false},
           {"Hartmoor", "Coldwater", false},
           {"Ironvale", "Penrose City", true}}},
         false},
        {{"Atl. Bahía", "R. Turdetano", "Real Segureño"},
         {{{"CF Costa Azul", "R. Almadraba", true},
           {"Atl. Cumbre", "CD Pirineo", false},
           {"Real Albaicín", "SD Guadalupe", true},
           {"UD Vendaval", "CF Marinero", false}}},
         true},
    }},
    {{
        {{"Dep. Pacífico", "Club Lucero", "Club Yacaré"},
         {{{"Atl. Patagón", "Dep. Altamar", false},
           {"Sp. Charrúa", "Atl. Titicaca", true},
           {"Unión Quechua", "Dep. Araucano", false},
           {"Atl. Esteros", "Club Tucán", true}}},
         false},
        kEuropa4,
        kEuropa4,
    }},
    {{
        {{"Relámpago FC", "Unión Cuyana", "Tupinambá FC"},
         {{{"Dep. Mapuche", "Tehuelche FC", true},
           {"Sabana FC", "Austral FC", false},
           {"Club Pehuén", "Nortino FC", true},
           {"Lobos Andinos", "Real Llanura", false}}},
         false},
        kEuropa5,
        kEuropa5,
    }},
    {{
        kMundo6Brasil,
        kMundo6,
        kMundo6,
    }},
}};

}  // namespace

int indice_lista_copa(int copa, int pais) {
    if (copa < 1 || copa > 6 || pais < 0 || pais > 2) return -1;
    if (copa <= 3) return (copa - 1) * 3 + pais;
    if (copa == 6) return 13;
    return 9 + (copa - 4) * 2 + (pais == 0 ? 0 : 1);
}

std::span<const std::string_view> lista_adversario_copa(int n, int lista) {
    if (n < 2 || n > 5 || lista < 0 || lista > 13) return {};
    const ListaNomes& l = kAdversarios[n - 2][lista];
    return {l.nome.data(), static_cast<std::size_t>(l.quantos)};
}

std::span<const std::string_view> nomes_adversario_copa(int n, int copa, int pais) {
    return lista_adversario_copa(n, indice_lista_copa(copa, pais));
}

const ChaveCopa* chave_copa(int copa, int pais) {
    if (copa < 1 || copa > 6 || pais < 0 || pais > 2) return nullptr;
    return &kChaves[copa - 1][pais];
}

}  // namespace hfc
