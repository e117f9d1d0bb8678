// The bank's rules on the cash and the debt.
#include "season/bank.h"

namespace hfc {

// Moves money between the club's cash and its debt, changing the passed values in place. A refused
// loan or repayment returns without a word to the caller.
void emprestar(Valores& valores, double quantia) {
    if (valores.dinheiro_emprestado + quantia > kLimiteEmprestimo) return;
    valores.dinheiro_emprestado += quantia;
    valores.Money += quantia;
}

void pagar(Valores& valores, double quantia) {
    if (valores.Money < quantia) return;
    if (valores.dinheiro_emprestado >= quantia) {
        valores.dinheiro_emprestado -= quantia;
        valores.Money -= quantia;
    } else {
        // The debt is the smaller here: owing 4,000 and paying 10,000 takes only 4,000 from the
        // cash.
        valores.Money -= valores.dinheiro_emprestado;
        valores.dinheiro_emprestado = 0;
    }
}

void pagar_tudo(Valores& valores) {
    if (valores.Money >= valores.dinheiro_emprestado) {
        valores.Money -= valores.dinheiro_emprestado;
        valores.dinheiro_emprestado = 0;
    } else {
        valores.dinheiro_emprestado -= valores.Money;
        valores.Money = 0;
    }
}

}  // namespace hfc
