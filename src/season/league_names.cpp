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
        {{"Guanabara FC", "Real Paulista", "Sport Capital", "Atl. Cerrado", "Oceânico",
          "Cidade Azul", "Cataratas FC", "Ouro Mineiro", "Pampa Gaúcho"}},
        {{"Monte Sereno", "Aliança Paul.", "Real Mirante", "Colonial SC", "Sport Aratu",
          "Atl. Pontal", "Tropical EC", "Campestre FC", "Marajoara SC"}},
        {{"Jacarandá", "Rio Guaçu", "Taquaral EC", "Estrela Guia", "Coqueiral FC",
          "Atl. Buriti", "Tucunaré EC", "Pau-Brasil EC", "Guarapeba"}},
        {{"Ipê Roxo FC", "Sabiá EC", "Vila Ouriço", "Tapiranga", "União Cajuru",
          "Carnaúba FC", "Itapororoq.", "Boa Vereda", "Arapuã EC"}},
    }},
    {{
        {{"Northgate Utd", "Kingsport Utd", "Thameside", "Severn City", "Pennine Utd",
          "Royal Albion", "Humber Utd", "Calderwood", "St. Aldric's"}},
        {{"Oakmoor Utd", "Ashcombe City", "Wexhampton", "Lindenford", "Caldmouth",
          "Easthaven Utd", "Westmarch", "Greyfield", "Saltbury Rov."}},
        {{"Ambleforth", "Shalcombe", "Kestlebury", "Ravensby Town", "Stonecross",
          "Hexford City", "Tollgate Utd", "Heathby Wand.", "Quarry Albion"}},
        {{"Tannerby Utd", "Dunmere Rov.", "Oxley Vale", "Pellingham", "Wrexley Town",
          "Sallowfield", "Cobbleton", "Marshgate", "Fenmoor Ath."}},
    }},
    {{
        {{"R. Hispalense", "R. Cantábrico", "Unión Ibérica", "Sp. Atlántico", "Atl. Mediter.",
          "Real Nazarí", "Real Guadiana", "CF Meridional", "Carpetania CF"}},
        {{"Racing Costa", "R. Monteverde", "UD Serranía", "Club Meseta", "Unión Albero",
          "Balompié Sur", "Atl. Solana", "SD Faro Norte", "CF Almazara"}},
        {{"Torrealba CF", "UD Montealto", "CD Salinera", "Dep. Ribera", "SD Marismeña",
          "CF Hontanar", "Gimn. Sierra", "Vega Alta CF", "Real Peñaroja"}},
        {{"CD Aldeaviva", "UD Robledal", "Navalora CF", "Atl. Fuentec.", "CF Pinarejo",
          "Alcandre CD", "Cult. Olmed.", "SD Piedralta", "Mirador CF"}},
    }},
}};
// clang-format on

}  // namespace

std::string_view nome_time_liga(int pais, int divisao, int n) {
    if (pais < 0 || pais > 2 || divisao < 1 || divisao > 4 || n < 2 || n > 10) return {};
    return kLigas[pais][divisao - 1].time[n - 2];
}

}  // namespace hfc
