// The table of the three extrapolation methods, in the order of the enum.
#include "extrapolation/method.h"

#include "text/upper_case.h"

namespace {
// Keeps one row per extrapolation method and finds it by enum value, answer letter or command-line
// name. MethodRowOf indexes the table directly, so the rows must follow the enum's order; the
// other two lookups scan it.
constexpr MethodRow Methods[] = {
    {ExtrapolationMethod::Linear, 1, 'L', "linear", "Linear ", " Linearly", "LINEAR", "L_"},
    {ExtrapolationMethod::Exponential, 3, 'E', "exponential", "Exponential ", " Exponentially", "EXPONENTIAL", "E_"},
    {ExtrapolationMethod::Mean, 4, 'M', "mean", "Mean of L./E. ", " by Mean of Linear and Exponential",
     "MEAN_L_E", "M_"},
};
// A row out of order stops the build here instead of lending one method another's texts.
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

// `method` is written only on a match, so a caller's default survives a failed read. "e" is raised
// to 'E' and matches; "ex" is neither word nor letter.
bool ReadMethodName(std::string_view name, ExtrapolationMethod& method) {
  for (const MethodRow& row : Methods) {
    if (SameWithoutCase(name, row.word) || (name.size() == 1 && UpperCaseLetter(name[0]) == row.letter)) {
      method = row.method;
      return true;
    }
  }
  return false;
}
