#include "interpreter/authoring/unified_diff.h"

#include <algorithm>
#include <vector>

namespace authoring {
namespace {

constexpr size_t kContext = 3;
// Beyond this many differing lines the shortest edit is not searched for
// (its cost grows with the square of it): the rest is shown as replaced.
constexpr int kMaxEdits = 2000;

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

enum class Edit : char { Same = ' ', Removed = '-', Added = '+' };

// The shortest edit from a to b (Myers' greedy search over diagonals),
// or none when it needs more than kMaxEdits steps.
bool shortestEdit(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b,
                  std::vector<Edit>& out) {
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  const int most = std::min(n + m, kMaxEdits);
  std::vector<int> v(2 * static_cast<size_t>(most) + 3, 0);
  const int offset = most + 1;
  std::vector<std::vector<int>> trace;  // v before each step
  for (int d = 0; d <= most; ++d) {
    trace.push_back(v);
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                          : v[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && a[x] == b[y]) ++x, ++y;
      v[offset + k] = x;
      if (x < n || y < m) continue;
      // Found: walk back through the steps.
      std::vector<Edit> reversed;
      for (int step = d; step > 0; --step) {
        const std::vector<int>& before = trace[step];
        const int kk = x - y;
        const bool down = kk == -step || (kk != step && before[offset + kk - 1] < before[offset + kk + 1]);
        const int prevK = down ? kk + 1 : kk - 1;
        const int prevX = before[offset + prevK], prevY = prevX - prevK;
        while (x > prevX && y > prevY) reversed.push_back(Edit::Same), --x, --y;
        reversed.push_back(down ? Edit::Added : Edit::Removed);
        x = prevX, y = prevY;
      }
      while (x > 0 && y > 0) reversed.push_back(Edit::Same), --x, --y;
      out.assign(reversed.rbegin(), reversed.rend());
      return true;
    }
  }
  return false;
}

std::string range(size_t start, size_t count) {
  // diff's convention: an empty range names the line before it.
  std::string s = std::to_string(count == 0 ? start : start + 1);
  if (count != 1) s += "," + std::to_string(count);
  return s;
}

void addLine(std::string& out, char mark, std::string_view line) {
  out += mark;
  out += line;
  if (line.empty() || line.back() != '\n') out += "\n\\ No newline at end of file\n";
}

}  // namespace

std::string unifiedDiff(std::string_view before, std::string_view after, std::string_view beforeName,
                        std::string_view afterName) {
  if (before == after) return "";
  const auto a = splitLines(before), b = splitLines(after);
  // The common beginning and end need no search.
  size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  const std::vector<std::string_view> midA(a.begin() + head, a.end() - tail), midB(b.begin() + head, b.end() - tail);
  std::vector<Edit> edits(head, Edit::Same);
  std::vector<Edit> middle;
  if (!shortestEdit(midA, midB, middle)) {
    middle.assign(midA.size(), Edit::Removed);
    middle.insert(middle.end(), midB.size(), Edit::Added);
  }
  edits.insert(edits.end(), middle.begin(), middle.end());
  edits.insert(edits.end(), tail, Edit::Same);

  std::string out = "--- " + std::string(beforeName) + "\n+++ " + std::string(afterName) + "\n";
  // Hunks: each change with its context, changes closer than twice the
  // context joined into one.
  size_t i = 0, lineA = 0, lineB = 0;
  while (i < edits.size()) {
    if (edits[i] == Edit::Same) {
      ++i, ++lineA, ++lineB;
      continue;
    }
    const size_t lead = std::min(kContext, std::min(lineA, lineB));
    size_t start = i - lead, end = i;
    for (size_t same = 0; end < edits.size(); ++end) {
      same = edits[end] == Edit::Same ? same + 1 : 0;
      if (same > 2 * kContext) break;
    }
    // end stands past the hunk's last change plus up to 2 * context same lines: keep the context.
    while (end > i && edits[end - 1] == Edit::Same) --end;
    end = std::min(edits.size(), end + kContext);
    size_t countA = 0, countB = 0;
    for (size_t j = start; j < end; ++j) {
      countA += edits[j] != Edit::Added;
      countB += edits[j] != Edit::Removed;
    }
    const size_t firstA = lineA - lead, firstB = lineB - lead;
    out += "@@ -" + range(firstA, countA) + " +" + range(firstB, countB) + " @@\n";
    size_t ia = firstA, ib = firstB;
    for (size_t j = start; j < end; ++j) {
      switch (edits[j]) {
        case Edit::Same: addLine(out, ' ', a[ia]), ++ia, ++ib; break;
        case Edit::Removed: addLine(out, '-', a[ia]), ++ia; break;
        case Edit::Added: addLine(out, '+', b[ib]), ++ib; break;
      }
    }
    lineA = ia, lineB = ib, i = end;
  }
  return out;
}

}  // namespace authoring
