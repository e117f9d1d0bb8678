// The rows of the six market catalogues and their look-ups by index.
#include "market/catalogue.h"

namespace hfc {

namespace {

// Holds the market's entries as constant tables and hands them out in two ways: one row by its
// index, or a whole table as a span. Indices count from 1 and a look-up goes by position without
// comparing the index field, so each row must stand at its index minus 1. New rows therefore go at
// the end, with the array size raised to match. In this goalkeeper table chute and ataque are 0
// throughout, and price and defesa rise with every row.
constexpr std::array<Jogador, 17> goleiro_tabela{{
    // index, spr, nome, preco, chute, velocidade, range, habilidade, ataque, defesa
    {1, 112, "D. Ashworth", 10000, 0.0, 0.2, 40, 5, 0, 5},
    {2, 113, "Iago Penedo", 15000, 0.0, 0.2, 50, 7, 0, 10},
    {3, 114, "Caio Bastos", 25000, 0.0, 0.2, 50, 11, 0, 14},
    {4, 115, "T. Wrenfield", 45000, 0.0, 0.25, 60, 15, 0, 30},
    {5, 116, "Andres Peral", 165000, 0.0, 0.3, 70, 32, 0, 50},
    {6, 117, "Juca Moraes", 230000, 0.0, 0.35, 75, 38, 0, 57},
    {7, 118, "G. Pemberly", 265000, 0.0, 0.4, 75, 45, 0, 62},
    {8, 119, "Nacho Brines", 300000, 0.0, 0.45, 80, 49, 0, 69},
    {9, 120, "Edinho Lobo", 370000, 0.0, 0.5, 80, 55, 0, 79},
    {10, 121, "S. Fairbairn", 420000, 0.0, 0.55, 80, 57, 0, 83},
    {11, 122, "Paco Larrain", 500000, 0.0, 0.6, 80, 61, 0, 86},
    {12, 123, "Beto Varela", 600000, 0.0, 0.65, 90, 69, 0, 91},
    {13, 124, "R. Oakhurst", 720000, 0.0, 0.7, 90, 64, 0, 98},
    {14, 125, "Jordi Sarrat", 830000, 0.0, 0.75, 90, 72, 0, 102},
    {15, 126, "Tiao Rocha", 950000, 0.0, 0.8, 100, 79, 0, 105},
    {16, 127, "H. Blackmore", 1200000, 0.0, 0.85, 100, 89, 0, 110},
    {17, 128, "Lucho Ibarz", 1500000, 0.0, 0.9, 100, 94, 0, 120},
}};

// spr is the frame of the face picture on the cards. It can't be worked out from the index: rows
// 13 and 14 have 142 and 141, against the run of the others. Price rises with every row and defesa
// never falls, but ataque and habilidade do dip, as from 12 to 7 in ataque between rows 5 and 6.
// Rows 21 and 22 differ only in name, face, price, chute and velocidade.
constexpr std::array<Jogador, 24> defesa_tabela{{
    // index, spr, nome, preco, chute, velocidade, range, habilidade, ataque, defesa
    {1, 129, "P. Gatling", 10000, 10.0, 0.6, 70, 5, 0, 10},
    {2, 130, "Zeca Pontes", 15000, 10.0, 0.66, 70, 5, 0, 12},
    {3, 131, "Ruben Ocana", 25000, 10.5, 0.75, 70, 7, 0, 15},
    {4, 132, "M. Thornley", 40000, 10.5, 0.84, 75, 10, 0, 20},
    {5, 133, "Dinho Salles", 100000, 11.0, 0.93, 80, 12, 12, 34},
    {6, 134, "Chema Toral", 150000, 11.5, 0.96, 80, 15, 7, 40},
    {7, 135, "K. Bramhall", 200000, 11.7, 1.06, 90, 12, 13, 54},
    {8, 136, "Nenem Rios", 245000, 12.0, 1.15, 80, 20, 14, 57},
    {9, 137, "Alvaro Tejon", 315000, 12.0, 1.21, 90, 18, 18, 70},
    {10, 138, "J. Westcott", 370000, 12.3, 1.27, 90, 22, 19, 75},
    {11, 139, "Guto Farias", 425000, 12.6, 1.31, 95, 27, 21, 81},
    {12, 140, "Quique Lanza", 500000, 12.8, 1.36, 95, 33, 24, 86},
    {13, 142, "L. Pennock", 570000, 13.0, 1.36, 95, 32, 23, 90},
    {14, 141, "Joca Tavares", 620000, 13.2, 1.39, 95, 30, 20, 94},
    {15, 143, "Dani Escriba", 665000, 13.3, 1.45, 100, 36, 25, 95},
    {16, 144, "B. Calloway", 710000, 13.9, 1.48, 100, 38, 25, 97},
    {17, 145, "Tinho Caldas", 800000, 14.2, 1.51, 100, 45, 28, 100},
    {18, 146, "Fermin Azpil", 900000, 14.3, 1.57, 105, 40, 25, 103},
    {19, 147, "C. Rothwell", 1000000, 14.6, 1.57, 110, 46, 29, 105},
    {20, 148, "Baiano Cruz", 1150000, 15.0, 1.6, 110, 49, 35, 107},
    {21, 149, "Santi Borja", 1250000, 15.3, 1.66, 115, 55, 37, 110},
    {22, 150, "A. Kingsbury", 1300000, 15.7, 1.72, 115, 55, 37, 110},
    {23, 151, "Lelo Brandao", 1400000, 16.0, 1.75, 120, 60, 42, 118},
    {24, 152, "Pablo Ysern", 1500000, 16.5, 1.81, 120, 70, 46, 123},
}};

// Price rises with every row, but a dearer player is not better in each value: row 8 has a chute
// of 11.75 after 12.5 in row 7, and row 20 a velocidade of 1.63 after 1.66. Code that wants the
// best kick or speed must compare the values and not take the last row.
constexpr std::array<Jogador, 31> meio_tabela{{
    // index, spr, nome, preco, chute, velocidade, range, habilidade, ataque, defesa
    {1, 153, "T. Cobbold", 10000, 10.0, 0.69, 70, 5, 5, 5},
    {2, 154, "Didico", 15000, 10.0, 0.75, 70, 8, 8, 5},
    {3, 155, "Pepe Lluch", 30000, 10.25, 0.81, 70, 10, 10, 10},
    {4, 156, "R. Maidens", 40000, 10.5, 0.9, 70, 14, 12, 14},
    {5, 157, "Tuca Leme", 100000, 11.5, 0.96, 75, 22, 20, 20},
    {6, 158, "Inaki Goni", 130000, 11.75, 1.06, 75, 25, 25, 20},
    {7, 159, "J. Pilbeam", 175000, 12.5, 1.15, 75, 27, 29, 26},
    {8, 160, "Tatao Luz", 210000, 11.75, 1.21, 80, 27, 30, 33},
    {9, 161, "Rafa Oria", 275000, 12.0, 1.27, 80, 31, 37, 30},
    {10, 162, "S. Gresley", 300000, 12.05, 1.3, 80, 34, 38, 33},
    {11, 163, "Nando Paes", 320000, 12.25, 1.33, 80, 39, 44, 30},
    {12, 164, "Curro Vila", 400000, 12.5, 1.39, 85, 43, 46, 41},
    {13, 165, "E. Tarrant", 455000, 12.55, 1.45, 85, 49, 52, 38},
    {14, 166, "Mica Dutra", 505000, 12.75, 1.48, 85, 52, 48, 46},
    {15, 167, "Luis Carbo", 565000, 13.0, 1.54, 90, 57, 55, 40},
    {16, 168, "W. Ibbott", 610000, 13.25, 1.6, 90, 62, 62, 40},
    {17, 169, "Duda Prado", 685000, 13.5, 1.62, 90, 67, 60, 50},
    {18, 170, "Tono Sanz", 720000, 13.75, 1.63, 95, 69, 67, 45},
    {19, 171, "H. Lockyer", 780000, 14.0, 1.66, 95, 73, 70, 45},
    {20, 172, "Bira Nunes", 830000, 14.5, 1.63, 95, 70, 65, 60},
    {21, 173, "Manu Ecija", 855000, 14.75, 1.65, 100, 76, 72, 53},
    {22, 174, "F. Tilsley", 900000, 15.0, 1.69, 100, 80, 78, 50},
    {23, 175, "Gil Amaral", 920000, 15.25, 1.75, 100, 84, 84, 54},
    {24, 176, "Tasio Roig", 985000, 15.75, 1.75, 100, 90, 89, 52},
    {25, 177, "O. Pendry", 1150000, 16.25, 1.78, 110, 94, 92, 54},
    {26, 178, "Tico Braga", 1300000, 16.5, 1.78, 110, 97, 98, 54},
    {27, 179, "Jacobo Rey", 1400000, 16.5, 1.84, 120, 100, 100, 53},
    {28, 180, "N. Ashdown", 1500000, 16.75, 1.84, 120, 110, 104, 50},
    {29, 181, "Bino Cunha", 1650000, 16.0, 1.9, 130, 112, 109, 56},
    {30, 182, "Isma Tello", 1770000, 17.25, 1.9, 130, 114, 114, 56},
    {31, 183, "G. Aldous", 2000000, 17.5, 1.96, 135, 118, 120, 56},
}};

// ataque never falls from row to row and ends at 180, so these values are no percentages and must
// not be taken to stop at 100. defesa stays between 0 and 13. velocidade is not in order: row 18
// has 1.69 and row 19 has 1.6.
constexpr std::array<Jogador, 30> ataque_tabela{{
    // index, spr, nome, preco, chute, velocidade, range, habilidade, ataque, defesa
    {1, 184, "L. Crabbe", 10000, 11.25, 0.7, 70, 3, 10, 0},
    {2, 185, "Nino Matos", 15000, 11.5, 0.75, 70, 6, 15, 0},
    {3, 186, "Chus Orrio", 25000, 11.75, 0.84, 70, 7, 20, 0},
    {4, 187, "B. Pickles", 40000, 11.8, 0.9, 70, 10, 24, 1},
    {5, 188, "Tuco Arena", 105000, 12.5, 1.09, 75, 17, 32, 2},
    {6, 189, "Rafa Goya", 135000, 12.75, 1.09, 75, 20, 36, 3},
    {7, 190, "D. Stebbs", 175000, 13.0, 1.15, 75, 26, 42, 3},
    {8, 191, "Ciro Lopes", 200000, 13.5, 1.15, 75, 29, 47, 3},
    {9, 192, "Gorka Uria", 220000, 13.75, 1.21, 80, 34, 52, 3},
    {10, 193, "T. Gadsby", 275000, 14.0, 1.21, 80, 37, 56, 4},
    {11, 194, "Vando Reis", 300000, 14.25, 1.3, 85, 40, 61, 4},
    {12, 195, "Lalo Arnau", 330000, 14.5, 1.39, 90, 46, 66, 4},
    {13, 196, "C. Twigg", 375000, 15.0, 1.4, 95, 44, 70, 4},
    {14, 197, "Nilo Paiva", 400000, 15.75, 1.42, 95, 46, 74, 5},
    {15, 198, "Paco Urbez", 450000, 16.25, 1.45, 100, 49, 79, 5},
    {16, 199, "J. Mossley", 510000, 17.25, 1.5, 100, 54, 84, 6},
    {17, 200, "Lico Bento", 575000, 17.5, 1.54, 110, 59, 88, 7},
    {18, 201, "Samu Calvo", 635000, 18.0, 1.69, 110, 65, 91, 7},
    {19, 202, "R. Ellery", 700000, 18.25, 1.6, 115, 67, 94, 8},
    {20, 203, "Biro Souto", 780000, 18.25, 1.63, 115, 72, 96, 9},
    {21, 204, "Juanma Roa", 875000, 18.5, 1.69, 120, 77, 98, 9},
    {22, 205, "A. Kettley", 950000, 18.75, 1.75, 120, 85, 99, 9},
    {23, 206, "Dico Lima", 1000000, 19.0, 1.81, 130, 90, 100, 10},
    {24, 207, "Fede Ariza", 1200000, 19.25, 1.84, 130, 92, 100, 11},
    {25, 208, "M. Dunmore", 1400000, 19.3, 1.78, 130, 95, 110, 11},
    {26, 209, "Tuta Neves", 1650000, 19.5, 1.81, 135, 100, 125, 11},
    {27, 210, "Quino Mora", 1790000, 19.5, 1.87, 135, 110, 135, 12},
    {28, 211, "S. Brayley", 1850000, 19.75, 1.9, 140, 118, 155, 13},
    {29, 212, "Tatu Velho", 2000000, 19.8, 1.93, 140, 125, 165, 13},
    {30, 213, "Ander Lasa", 2500000, 20.0, 1.97, 140, 125, 180, 13},
}};

// The style agrees with the two values in every row: defensive where defesa is greater, attacking
// where ataque is greater, neutral where they are equal, as with 30 and 30 in row 4. Nothing
// checks this, so a change to either value may call for another style. The faces do not follow the
// index here: row 11 has 229 and row 15 has 224. Row 5 spells out its temper, so an edit to the
// shared temp_motivador does not reach it.
constexpr std::array<Tecnico, 16> tecnico_tabela{{
    // index, spr, nome, preco, ataque, defesa, estilo, temp
    {1, 214, "Geraldo Pino", 30000, 10, 20, estilo_defensivo, temp_amigavel},
    {2, 215, "F. Redgrave", 80000, 10, 30, estilo_defensivo, temp_explosivo},
    {3, 216, "Don Anselmo", 125000, 20, 30, estilo_defensivo, temp_linha_dura},
    {4, 217, "Seu Tonico", 180000, 30, 30, estilo_neutro, temp_linha_dura},
    // This coach's English temper is written in lower case.
    {5, 218, "A. Halliwell", 260000, 40, 30, estilo_ofensivo, Tri{"motivator", "Motivador", "Motivador"}},
    {6, 219, "Basilio Cano", 340000, 30, 50, estilo_defensivo, temp_amigavel},
    {7, 220, "Prof. Nestor", 450000, 40, 50, estilo_defensivo, temp_explosivo},
    {8, 221, "W. Gransden", 575000, 60, 40, estilo_ofensivo, temp_motivador},
    {9, 222, "Txema Urkiza", 640000, 60, 50, estilo_ofensivo, temp_amigavel},
    {10, 223, "Zeze Galvao", 735000, 80, 40, estilo_ofensivo, temp_linha_dura},
    {11, 229, "E. Lockridge", 810000, 70, 60, estilo_ofensivo, temp_amigavel},
    {12, 225, "Mateo Arenal", 900000, 100, 40, estilo_ofensivo, temp_explosivo},
    {13, 226, "Moacir Teles", 1000000, 50, 100, estilo_defensivo, temp_amigavel},
    {14, 227, "N. Thackeray", 1100000, 100, 60, estilo_ofensivo, temp_linha_dura},
    {15, 224, "Ramiro Soto", 1200000, 120, 50, estilo_ofensivo, temp_amigavel},
    {16, 228, "Mestre Dias", 1300000, 110, 80, estilo_ofensivo, temp_motivador},
}};

// linha_superior alternates, true for odd indices and false for even ones; EntryCard::draw turns
// it into the height of the two text lines, 205 or 410. The rows have no spr because the card uses
// the index itself as its frame, so a new stadium also needs a frame with its number. Price and
// capacity both rise with every row.
constexpr std::array<Estadio, 10> estadio_tabela{{
    // index, preco, capacidade (fans), linha_superior
    {1, 30000, 3000, true},
    {2, 50000, 7000, false},
    {3, 100000, 15000, true},
    {4, 250000, 25000, false},
    {5, 400000, 35000, true},
    {6, 600000, 50000, false},
    {7, 800000, 65000, true},
    {8, 1100000, 80000, false},
    {9, 2000000, 100000, true},
    {10, 3000000, 125000, false},
}};

// The table size is deduced from the array, so the bounds follow when a table grows. The pointer
// leads into a constant table that lasts as long as the program: callers may keep it and must not
// free it.
template <typename T, std::size_t N>
const T* por_indice(const std::array<T, N>& tabela, int index) {
    // For the 17 goalkeepers, 1 to 17 pass while 0, 18 and negative numbers give nullptr. N is
    // cast to int because a negative index compared with an unsigned size would turn into a huge
    // number.
    if (index < 1 || index > static_cast<int>(N)) {
        return nullptr;
    }
    // The check above makes index - 1 at least 0, so the cast cannot wrap.
    return &tabela[static_cast<std::size_t>(index - 1)];
}

}  // namespace

// Each of these six look-ups gives nullptr for an index outside its table, so the result must be
// tested before use.
const Jogador* entrada_goleiro(int index) { return por_indice(goleiro_tabela, index); }
const Jogador* entrada_defesa(int index) { return por_indice(defesa_tabela, index); }
const Jogador* entrada_meio(int index) { return por_indice(meio_tabela, index); }
const Jogador* entrada_ataque(int index) { return por_indice(ataque_tabela, index); }
// Coaches and stadiums have row types of their own, which is why entrada_jogador cannot return
// them.
const Tecnico* entrada_tecnico(int index) { return por_indice(tecnico_tabela, index); }
const Estadio* entrada_estadio(int index) { return por_indice(estadio_tabela, index); }

// Picks the table by family for callers that treat the four player families alike. A nullptr can
// mean either a bad index or a family without players; the two cases look the same to the caller.
const Jogador* entrada_jogador(Familia f, int index) {
    switch (f) {
        case Familia::goleiro:
            return entrada_goleiro(index);
        case Familia::defesa:
            return entrada_defesa(index);
        case Familia::meio:
            return entrada_meio(index);
        case Familia::ataque:
            return entrada_ataque(index);
        case Familia::tecnico:
        case Familia::estadio:
            break;
    }
    // Standing after the switch, this also covers a value that matches no case.
    return nullptr;
}

// Gives a view of the whole table without copying it. Positions in the span count from 0, unlike
// the look-ups: element 0 is the entry with index 1.
std::span<const Jogador> catalogo_jogadores(Familia f) {
    switch (f) {
        case Familia::goleiro:
            return goleiro_tabela;
        case Familia::defesa:
            return defesa_tabela;
        case Familia::meio:
            return meio_tabela;
        case Familia::ataque:
            return ataque_tabela;
        case Familia::tecnico:
        case Familia::estadio:
            break;
    }
    // Coaches and stadiums give an empty span, so a loop over it simply does not run.
    return {};
}

// The coach and stadium tables need no family argument, as each is the single table of its row
// type.
std::span<const Tecnico> catalogo_tecnicos() { return tecnico_tabela; }
std::span<const Estadio> catalogo_estadios() { return estadio_tabela; }

}  // namespace hfc
