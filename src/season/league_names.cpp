// The 108 league club names: nine clubs for each of the four divisions of Brazil, England and Spain.
#include "season/league_names.h"

#include <array>

namespace hfc {
namespace {

// One division's clubs; time[n - 2] is the name carried by record timeN.
struct NomesDivisao {
    std::array<std::string_view, 9> time;
};

// kLigas[pais][divisao - 1]: pais 0 Brazil, 1 England, 2 Spain; divisao 1 is the top flight, 4 the lowest.
// clang-format off
constexpr std::array<std::array<NomesDivisao, 4>, 3> kLigas = {{
    {{
        {{"Flamengo", "Palmeiras", "Corinthians", "São Paulo", "Santos",
          "Fluminense", "Internacional", "Cruzeiro", "Atlético-MG"}},
        {{"Vasco", "Figueiren.", "Botafogo", "Athletico-PR", "Bahia",
          "Sport", "Coritiba", "Goiás", "Fortaleza"}},
        {{"Ceará", "Vitória", "Ponte Preta", "Guarani", "Náutico",
          "Avaí", "Criciúma", "Juventude", "América-MG"}},
        {{"Portuguesa", "Santa Cruz", "Paysandu", "Remo", "Ituano",
          "Londrina", "Joinville", "Ferroviária", "XV de Piraci."}},
    }},
    {{
        {{"Liverpool", "Man. Utd", "Arsenal", "Chelsea", "Man. City",
          "Tottenham", "Newcastle", "Aston Villa", "Everton"}},
        {{"Leeds Utd", "Sheff. Wed.", "Nott'm Forest", "West Brom", "Middlesbrough",
          "Sunderland", "Derby County", "Norwich City", "Ipswich Town"}},
        {{"Wigan", "Charlton", "Portsmouth", "Bolton", "Blackpool",
          "Barnsley", "Reading", "Huddersfield", "Bristol Rov."}},
        {{"Grimsby Town", "Notts County", "Tranmere", "Port Vale", "Walsall",
          "Accrington S.", "Carlisle Utd", "Colchester", "Exeter City"}},
    }},
    {{
        {{"Barcelona", "Real Madrid", "Atlético", "Sevilla", "Valencia",
          "Villarreal", "Athletic", "Real Sociedad", "Betis"}},
        {{"Celta", "Espanyol", "Getafe", "Osasuna", "Mallorca",
          "Dep. Coruña", "Valladolid", "Málaga", "Granada"}},
        {{"Zaragoza", "Sp. Gijón", "Real Oviedo", "Rac. Santand.", "Tenerife",
          "Las Palmas", "Cádiz", "Elche", "Levante"}},
        {{"Hércules", "Córdoba", "Numancia", "Recreativo", "Ponferradina",
          "Real Murcia", "Cult. Leonesa", "Castellón", "Logroñés"}},
    }},
}};
// clang-format on

}  // namespace

std::string_view nome_time_liga(int pais, int divisao, int n) {
    if (pais < 0 || pais > 2 || divisao < 1 || divisao > 4 || n < 2 || n > 10) return {};
    return kLigas[pais][divisao - 1].time[n - 2];
}

}  // namespace hfc
