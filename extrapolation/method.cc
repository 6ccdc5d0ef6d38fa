// The table of the three extrapolation methods, in the order of the enum.
#include "extrapolation/method.h"

namespace {
constexpr MethodRow Methods[] = {
    {ExtrapolationMethod::Linear, 1, 'L', "Linear ", " Linearly", "LINEAR", "L_"},
    {ExtrapolationMethod::Exponential, 3, 'E', "Exponential ", " Exponentially", "EXPONENTIAL", "E_"},
    {ExtrapolationMethod::Mean, 4, 'M', "Mean of L./E. ", " by Mean of Linear and Exponential", "MEAN_L_E",
     "M_"},
};
static_assert(Methods[static_cast<int>(ExtrapolationMethod::Linear)].method == ExtrapolationMethod::Linear &&
              Methods[static_cast<int>(ExtrapolationMethod::Exponential)].method == ExtrapolationMethod::Exponential &&
              Methods[static_cast<int>(ExtrapolationMethod::Mean)].method == ExtrapolationMethod::Mean);
}  // namespace

const MethodRow& MethodRowOf(ExtrapolationMethod method) { return Methods[static_cast<int>(method)]; }

ExtrapolationMethod MethodOfLetter(char letter) {
  for (const MethodRow& row : Methods) {
    if (row.letter == letter) return row.method;
  }
  return ExtrapolationMethod::Mean;
}
