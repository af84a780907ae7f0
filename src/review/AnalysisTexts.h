#pragma once

#include "analysis/DealAnalysis.h"
#include "analysis/DecisionMarks.h"
#include "analysis/SeatOneDecisions.h"

#include <QString>

namespace review {

// What the analysis of a deal found, in the table's short words and the language shown.

// "Tök nyolcas a 3. sorra", "Passz", "Megtartod a kezdést", "Eladod a jobb oldalinak 4 pontért",
// "Megveszed 3 pontért", "Nem veszed meg".
QString OptionText(const kebda::SeatOneOption& option);
// "hiba: 3 pont", "nagy hiba: 4 pont", "jó döntés": the loss counted in whole points.
QString MarkText(kebda::DecisionMark mark, double loss);
// "Pontok az asztalon hagyva: 3"
QString PointsLeftText(double points);
// A fair value: "2,4 ± 0,3"; an all-cards value: "5".
QString FairText(const kebda::FairValue& value);
QString PointsText(double points);
// A point's move in the list, with the mark of the decision it carried out: "… — hiba: 3 pont".
QString MarkedMove(const QString& move, kebda::DecisionMark mark, double loss);

} // namespace review
