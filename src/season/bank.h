// The bank's rules: loans while the debt stays within its limit, repayments from the cash.
#pragma once

#include "gamestate/career.h"

namespace hfc {

// Most that the club may owe after a loan, in $.
inline constexpr double kLimiteEmprestimo = 500'000;

// Lends `quantia` when the debt stays within the limit; otherwise nothing changes.
void emprestar(Valores& valores, double quantia);

// Pays back at most `quantia`, and only when the cash holds that much: the whole of it, or the smaller debt.
void pagar(Valores& valores, double quantia);

// Pays back as much of the debt as the cash allows.
void pagar_tudo(Valores& valores);

}  // namespace hfc
