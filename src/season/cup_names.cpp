// Cup club names: who each of the four cup opponents can be, and the fixed ties of every cup bracket.
#include "season/cup_names.h"

namespace hfc {
namespace {

// One name list; nome[0 .. quantos - 1] are in use.
struct ListaNomes {
    // Must match the names given: {1, {"Colo-Colo"}} leaves four empty slots, and a count above 1
    // would let an empty name be drawn. A count too low hides the last names.
    int quantos;
    // Five slots because the longest list, the world cup semi-final's, has five names; a longer
    // list needs a larger array here.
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
        {3, {"Treze", "Campinense", "Sampaio Corr."}},
        {3, {"Bury", "Crewe", "Leyton"}},
        {2, {"Mirandés", "Alcoyano"}},
        {3, {"CSA", "CRB", "ABC"}},
        {3, {"Coventry", "Stoke City", "Hull City"}},
        {2, {"Albacete", "Lugo"}},
        {3, {"Bahia", "Sport", "Ceará"}},
        {3, {"Brighton", "Bournemouth", "Fulham"}},
        {2, {"Celta", "Getafe"}},
        {3, {"Danubio", "Defensor Sp.", "Cobreloa"}},
        {3, {"Rapid Wien", "Young Boys", "Rosenborg"}},
        {1, {"Colo-Colo"}},
        {1, {"Celtic"}},
        {2, {"Mazembe", "Raja C."}},
    }},
    // time3COPA, quarter-final
    {{
        {3, {"Ypiranga", "Brusque", "Tombense"}},
        {3, {"Rochdale", "Oldham", "Hartlepool"}},
        {2, {"Real Unión", "Sabadell"}},
        {3, {"América-RN", "Vila Nova", "Atlético-GO"}},
        {3, {"QPR", "Millwall", "Cardiff"}},
        {2, {"Alcorcón", "Huesca"}},
        {3, {"Vasco", "Botafogo", "Athletico-PR"}},
        {3, {"West Ham", "Leicester", "C. Palace"}},
        {2, {"Osasuna", "Mallorca"}},
        {3, {"Guaraní", "Sp. Cristal", "Emelec"}},
        {3, {"Sparta Praha", "Legia", "Partizan"}},
        {1, {"Olimpia"}},
        {1, {"Benfica"}},
        {3, {"Club América", "Monterrey", "LA Galaxy"}},
    }},
    // time4COPA, semi-final
    {{
        {3, {"Caxias", "Volta Redonda", "Manaus"}},
        {3, {"Halifax", "Wrexham", "Southend"}},
        {2, {"Conquense", "Pontevedra"}},
        {2, {"Oeste", "Mirassol"}},
        {1, {"Birmingham"}},
        {2, {"Leganés", "Eibar"}},
        {3, {"São Paulo", "Santos", "Fluminense"}},
        {3, {"Newcastle", "Aston Villa", "Everton"}},
        {2, {"Real Sociedad", "Villarreal"}},
        {3, {"Lanús", "Talleres", "Junior"}},
        {3, {"Anderlecht", "Braga", "AZ"}},
        {1, {"River Plate"}},
        {1, {"Bayern"}},
        {5, {"Boca Juniors", "River Plate", "Peñarol", "Nacional", "Colo-Colo"}},
    }},
    // time5COPA, final
    {{
        {3, {"Botafogo-PB", "Confiança", "Ferroviário"}},
        {3, {"Scunthorpe", "Stevenage", "Yeovil"}},
        {2, {"Ourense", "Talavera"}},
        {2, {"Chapecoense", "Operário-PR"}},
        {1, {"Sheff. Utd"}},
        {2, {"Rayo Vallec.", "Zaragoza"}},
        {3, {"Flamengo", "Palmeiras", "Corinthians"}},
        {3, {"Liverpool", "Arsenal", "Man. City"}},
        {2, {"Real Madrid", "Atlético"}},
        {3, {"Indep. Valle", "Libertad", "Millonarios"}},
        {3, {"Lazio", "Feyenoord", "Galatasaray"}},
        {1, {"Gremio"}},
        {1, {"Barcelona"}},
        {3, {"Real Madrid", "Barcelona", "Juventus"}},
    }},
}};

// Brackets shared by England and Spain from level 4 on, and the world cup's; Brazil's world cup bracket
// differs from it in pairs 2 and 3 only.
constexpr ChaveCopa kEuropa4 = {{"Malmö", "Basel", "Slavia Praha"},
                                {{{"Olympiacos", "Club Brugge", true},
                                  {"Fiorentina", "Lille", false},
                                  {"Eintracht", "Roma", true},
                                  {"Sporting CP", "Dinamo Zagreb", false}}},
                                true};
// Traced through: AC Milan beats Lyon in pair 2 and Inter beats Marseille in pair 3. The last flag
// is true, so pair 3's winner, Inter, takes their quarter-final. B. Dortmund and PSG come through
// pairs 1 and 4. The three single clubs lose to drawn opponents: with the level 5 lists for
// England and Spain, Shakhtar falls to Benfica, Porto to Bayern and PSV to Barcelona.
constexpr ChaveCopa kEuropa5 = {{"Shakhtar", "Porto", "PSV"},
                                {{{"B. Dortmund", "Ajax", false},
                                  {"Lyon", "AC Milan", true},
                                  {"Inter", "Marseille", false},
                                  {"Napoli", "PSG", true}}},
                                true};
// Here the last flag is false, so pair 2's winner, Flamengo, beats pair 3's winner, Palmeiras, and
// goes on to the semi-final.
constexpr ChaveCopa kMundo6 = {{"Al Ahly", "Urawa Reds", "Auckland City"},
                               {{{"Wydad", "Al Hilal", true},
                                 {"Flamengo", "Ulsan Hyundai", false},
                                 {"Espérance", "Palmeiras", true},
                                 {"Pachuca", "Al Ain", false}}},
                               false};
// Replaces the pair with Flamengo; Chelsea, the bottom club, goes through.
constexpr ParFixo kMundo6Brasil2 = {"Kashima", "Chelsea", true};
// Replaces the pair with Palmeiras; Bayern, the top club, goes through.
constexpr ParFixo kMundo6Brasil3 = {"Bayern", "Sundowns", false};
// Takes the single clubs and pairs 1 and 4 from kMundo6, so a change there reaches this bracket as
// well. The array counts from 0, so par[0] is pair 1 and par[3] is pair 4. The last flag is its
// own: true sends Bayern past Chelsea, where kMundo6 lets pair 2's winner through.
constexpr ChaveCopa kMundo6Brasil = {
    kMundo6.avulso, {{kMundo6.par[0], kMundo6Brasil2, kMundo6Brasil3, kMundo6.par[3]}}, true};

// kChaves[copa - 1][pais].
constexpr std::array<std::array<ChaveCopa, 3>, 6> kChaves = {{
    {{
        {{"Altos", "Moto Club", "Rio Branco"},
         {{{"Inter Limeira", "Juazeirense", false},
           {"São Bento", "Brasiliense", true},
           {"Gama", "Anápolis", false},
           {"Floresta", "Maringá", true}}},
         true},
        {{"Torquay", "Aldershot", "Dagenham"},
         {{{"Luton", "Wimbledon", false},
           {"Chesterfield", "Hereford", true},
           {"Boston Utd", "Macclesfield", true},
           {"Kidderminster", "Cheltenham", false}}},
         false},
        {{"Toledo", "Lorca", "Arenas"},
         {{{"Eldense", "Guijuelo", true},
           {"Rac. Ferrol", "Mérida", false},
           {"Compostela", "Linares", false},
           {"Real Jaén", "Zamora", true}}},
         true},
    }},
    {{
        {{"Tupi", "Novorizontino", "Paraná"},
         {{{"Luverdense", "Boa Esporte", true},
           {"Botafogo-SP", "Tuna Luso", false},
           {"Icasa", "Salgueiro", true},
           {"Sergipe", "Cianorte", false}}},
         false},
        {{"Preston", "Burnley", "Watford"},
         {{{"Swansea", "Bristol City", false},
           {"Plymouth", "Rotherham", true},
           {"Blackburn", "Brentford", false},
           {"Southampton", "Wolves", true}}},
         true},
        {{"Almería", "Elche", "Cartagena"},
         {{{"Fuenlabrada", "Amorebieta", false},
           {"Burgos", "Andorra", true},
           {"Extremadura", "Llagostera", true},
           {"Xerez", "Lleida", false}}},
         false},
    }},
    {{
        {{"Goiás", "Coritiba", "Vitória"},
         {{{"Internacional", "Juventude", false},
           {"Bragantino", "Cruzeiro", true},
           {"Atlético-MG", "América-MG", false},
           {"Cuiabá", "Fortaleza", true}}},
         true},
        {{"Nott'm Forest", "Ipswich Town", "Leeds Utd"},
         {{{"Burnley", "Tottenham", true},
           {"Man. Utd", "Southampton", false},
           {"Chelsea", "West Brom", false},
           {"Norwich City", "Wolves", true}}},
         false},
        {{"Espanyol", "Granada", "Girona"},
         {{{"Las Palmas", "Sevilla", true},
           {"Valencia", "Cádiz", false},
           {"Alavés", "Athletic", true},
           {"Betis", "Valladolid", false}}},
         true},
    }},
    {{
        {{"Caracas FC", "Dep. Táchira", "Oriente Petr."},
         {{{"Alianza Lima", "The Strongest", false},
           {"Huracán", "Once Caldas", true},
           {"Banfield", "U. Católica", false},
           {"Bolívar", "Dep. Cali", true}}},
         false},
        kEuropa4,
        kEuropa4,
    }},
    {{
        {{"Vélez", "LDU Quito", "Universitario"},
         {{{"Estudiantes", "Peñarol", true},
           {"Boca Juniors", "Cerro Porteño", false},
           {"Atl. Nacional", "Independiente", true},
           {"Racing Club", "San Lorenzo", false}}},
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

// Turns level and country into the second index of kAdversarios, so the list order in that table
// and the sums here must change together.
int indice_lista_copa(int copa, int pais) {
    // The -1 is passed on unchecked by nomes_adversario_copa and is rejected in
    // lista_adversario_copa.
    if (copa < 1 || copa > 6 || pais < 0 || pais > 2) return -1;
    // Three lists for each level: level 3 in Spain is (3 - 1) * 3 + 2 = 8, the last national list.
    if (copa <= 3) return (copa - 1) * 3 + pais;
    // Must come before the continental sum, which at level 6 would give 13 for Brazil but 14 for
    // the others, one past the last list.
    if (copa == 6) return 13;
    // Two lists for each level, Brazil's first: level 5 gives 9 + 2 + 0 = 11 for Brazil and 9 + 2
    // + 1 = 12 for England or Spain.
    return 9 + (copa - 4) * 2 + (pais == 0 ? 0 : 1);
}

// The span points into the constant table, so it stays valid after the call and the caller owns
// nothing.
std::span<const std::string_view> lista_adversario_copa(int n, int lista) {
    // Both indexes are checked before the table is read. The lower bound on lista also catches the
    // -1 that indice_lista_copa returns.
    if (n < 2 || n > 5 || lista < 0 || lista > 13) return {};
    const ListaNomes& l = kAdversarios[n - 2][lista];
    // Cut to the names in use, so a caller can pick any index below size() without meeting an
    // empty slot.
    return {l.nome.data(), static_cast<std::size_t>(l.quantos)};
}

// For example, the final at level 3 in England is n = 5 and list (3 - 1) * 3 + 1 = 7: Liverpool,
// Arsenal and Man. City.
std::span<const std::string_view> nomes_adversario_copa(int n, int copa, int pais) {
    return lista_adversario_copa(n, indice_lista_copa(copa, pais));
}

// Points into the constant table; the caller must test for null but never frees it. England and
// Spain have equal but separate copies at levels 4 to 6, so compare contents there, not addresses.
const ChaveCopa* chave_copa(int copa, int pais) {
    if (copa < 1 || copa > 6 || pais < 0 || pais > 2) return nullptr;
    // Level counts from 1 and country from 0: level 6 in Brazil reads kChaves[5][0], which is
    // kMundo6Brasil.
    return &kChaves[copa - 1][pais];
}

}  // namespace hfc
