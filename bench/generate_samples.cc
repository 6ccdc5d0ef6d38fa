// Writes a sample file of realistic records for the whole-run benchmark:
// gravels, sands, silts and clays of one or two modes, with fine tails that
// stop anywhere from 2 to 11 phi, a few records spread over several lines.
// The same count gives the same bytes on every machine (own random numbers).
//
//   generate_samples COUNT FILE     the first laboratory number is S0000001
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// xorshift64*: small, fast, and the same everywhere.
std::uint64_t randomState = 0x9E3779B97F4A7C15ULL;

double Uniform() {
  randomState ^= randomState >> 12;
  randomState ^= randomState << 25;
  randomState ^= randomState >> 27;
  return static_cast<double>((randomState * 0x2545F4914F6CDD1DULL) >> 11) * 0x1.0p-53;
}

double Between(double low, double high) { return low + (high - low) * Uniform(); }

// The share of a sediment coarser than a phi size: the cumulative normal of
// one or two modes.
struct Texture {
  double mean[2];
  double sorting[2];
  double weight;  // of the first mode
};

double Coarser(const Texture& t, double phi) {
  double share = 0;
  for (int m = 0; m < 2; ++m) {
    const double w = m == 0 ? t.weight : 1 - t.weight;
    share += w * 0.5 * std::erfc(-(phi - t.mean[m]) / (t.sorting[m] * std::sqrt(2.0)));
  }
  return share;
}

Texture RandomTexture() {
  Texture t;
  t.mean[0] = Between(-3.5, 8.5);
  t.sorting[0] = Between(0.35, 2.6);
  t.weight = 1;
  if (Uniform() < 0.3) {  // a second mode
    t.mean[1] = Between(-2.0, 9.0);
    t.sorting[1] = Between(0.5, 2.0);
    t.weight = Between(0.5, 0.9);
  } else {
    t.mean[1] = t.mean[0];
    t.sorting[1] = t.sorting[0];
  }
  return t;
}

// A cumulative percent as the laboratory writes it: one decimal, a whole
// value sometimes without its ".0".
std::string PercentText(double tenths) {
  const long whole = std::lround(tenths);
  char text[32];
  if (whole % 10 == 0 && Uniform() < 0.5)
    std::snprintf(text, sizeof text, "%ld", whole / 10);
  else
    std::snprintf(text, sizeof text, "%ld.%ld", whole / 10, whole % 10);
  return text;
}

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

const char* VerbalFor(double gravel, double sand, double silt, double clay) {
  if (gravel > 10) return "GRAVELLY SEDIMENT";
  if (sand > 75) return "SAND";
  if (clay > 50) return "CLAY";
  if (silt > 50) return clay > 20 ? "CLAYEY SILT" : "SILT";
  if (sand > 50) return silt > clay ? "SILTY SAND" : "CLAYEY SAND";
  return "SAND SILT CLAY";
}

const char* const Devices[] = {"GRAB", "CORE", "DREDGE"};

// The fields of one record, joined by commas, ending with "$".
std::string Record(long number) {
  const Texture t = RandomTexture();
  // Cumulative tenths of a percent at -5 .. 11 phi, scaled so that the 11 phi
  // value is what the counter measured: a little short of 100 for a mud.
  const double finest = Coarser(t, 11.5);
  const double total = 1000 - std::fmin(7.0, 30 * (1 - finest)) - (Uniform() < 0.5 ? Between(0, 2) : 0);
  double cumulative[17];
  double previous = 0;
  for (int k = 0; k < 17; ++k) {
    double value = std::round(total * Coarser(t, -5 + k + 0.5) / finest);
    if (value < previous) value = previous;
    if (k == 16 || value > std::round(total)) value = std::round(total);
    cumulative[k] = previous = value;
  }
  // Gravel to -1 phi, sand to 4 phi, silt to 8 phi, clay the rest.
  const double gravel = cumulative[4] / 10;
  const double sand = (cumulative[9] - cumulative[4]) / 10;
  const double silt = (cumulative[13] - cumulative[9]) / 10;
  const double clay = (cumulative[16] - cumulative[13]) / 10;
  const double median = t.mean[0];

  char head[256];
  std::snprintf(head, sizeof head, "S%07ld,F%ld,P%ld,C%ld,LAB,%ld,%ld,98,%s,%s,%s,SITE %ld,%ld,0,2,%s,", number,
                number % 97 + 1, number % 9 + 1, number % 7 + 1, number % 12 + 1, number % 28 + 1,
                OneDecimal(Between(38, 45)).c_str(), OneDecimal(Between(-71, -66)).c_str(),
                Devices[number % 3], number % 50 + 1, number % 200 + 5, OneDecimal(Between(20, 60)).c_str());
  std::string record = head;
  for (double share : {sand, gravel, silt, clay}) record += OneDecimal(share) + ",";
  record += VerbalFor(gravel, sand, silt, clay);
  record += "," + OneDecimal(median) + "," + OneDecimal(median) + "," + OneDecimal(t.sorting[0]) +
            ",0.1,0.2," + OneDecimal(median) + ",20.0,0,0,0,0,1";
  for (int k = 16; k >= 0; --k) record += "," + std::to_string(k - 5) + "," + PercentText(cumulative[k]);
  record += ",$";
  return record;
}

// About one record in fifty is spread over several lines, some of its line
// ends inside a field (not the first: a line end ends it), as a record typed
// in by hand may be.
std::string Lines(std::string record) {
  if (Uniform() >= 0.02) return record + "\r\n";
  const std::size_t firstComma = record.find(',');
  std::string spread = record.substr(0, firstComma);
  for (std::size_t at = firstComma; at < record.size(); ++at) {
    spread += record[at];
    const bool breakHere = record[at] == ',' ? Uniform() < 0.08 : Uniform() < 0.005;
    if (breakHere && record[at] != '$' && at + 1 < record.size() && record[at + 1] != '$') spread += "\r\n";
  }
  return spread + "\r\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: generate_samples COUNT FILE\n");
    return 2;
  }
  const long count = std::atol(argv[1]);
  std::FILE* out = std::fopen(argv[2], "wb");
  if (count < 1 || !out) {
    std::fprintf(stderr, "generate_samples: bad count or cannot write %s\n", argv[2]);
    return 2;
  }
  for (long number = 1; number <= count; ++number) {
    const std::string lines = Lines(Record(number));
    std::fwrite(lines.data(), 1, lines.size(), out);
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
