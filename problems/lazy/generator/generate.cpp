// Writes the course task's test data: each table as "lazy.in" is written
// (CR LF line ends) and a reference cover as the answer (LF line ends).

#include <string>
#include <utility>
#include <vector>

#include "problems/common/case_writer.h"
#include "tests/reference/cases.h"
#include "tests/reference/random.h"

namespace {

using problems::CaseWriter;
using reference::Random;
using Table = std::vector<std::vector<int>>;

constexpr int kCourses = 200;
constexpr int kRequirements = 100;

std::string Input(int courses, int requirements, const Table& table) {
  std::vector<std::string> lines{std::to_string(courses) + " " + std::to_string(requirements)};
  for (const auto& row : table) {
    std::string line;
    for (std::size_t r = 0; r < row.size(); ++r)
      line += (r ? " " : "") + std::to_string(row[r]);
    lines.push_back(line);
  }
  return problems::DosLines(lines);
}

// For each requirement not yet met, the first course that meets it.
std::string Cover(int requirements, const Table& table) {
  std::vector<bool> met(requirements, false);
  std::vector<int> chosen;
  for (int r = 0; r < requirements; ++r) {
    if (met[r])
      continue;
    for (std::size_t c = 0; c < table.size(); ++c) {
      if (table[c][r] != 1)
        continue;
      chosen.push_back(static_cast<int>(c) + 1);
      for (int k = 0; k < requirements; ++k)
        met[k] = met[k] || table[c][k] == 1;
      break;
    }
  }
  std::string text = std::to_string(chosen.size()) + "\n";
  for (std::size_t i = 0; i < chosen.size(); ++i)
    text += (i ? " " : "") + std::to_string(chosen[i]);
  return text + "\n";
}

// Reads a table back from its "lazy.in" text.
Table Parse(const std::string& text, int& courses, int& requirements) {
  std::size_t at = 0;
  auto next = [&] {
    while (text[at] < '0' || text[at] > '9')
      ++at;
    int value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
      value = value * 10 + (text[at++] - '0');
    return value;
  };
  courses = next();
  requirements = next();
  Table table(courses, std::vector<int>(requirements));
  for (auto& row : table)
    for (int& value : row)
      value = next();
  return table;
}

void Add(CaseWriter& writer, const std::string& group, const std::string& name, int courses,
         int requirements, const Table& table) {
  writer.Write(group, name, Input(courses, requirements, table), Cover(requirements, table));
}

// Each value 1 with probability 1/`one_in`, then every requirement that no
// course meets given to a course drawn at random.
Table RandomTable(Random& random, int courses, int requirements, int one_in) {
  Table table(courses, std::vector<int>(requirements));
  for (auto& row : table)
    for (int& value : row)
      value = random.Below(one_in) == 0;
  for (int r = 0; r < requirements; ++r) {
    bool met = false;
    for (const auto& row : table)
      met = met || row[r] == 1;
    if (!met)
      table[random.Below(courses)][r] = 1;
  }
  return table;
}

// Every course meets requirements of its own that no other course meets.
Table EveryCourseNeeded(Random& random, int courses, int requirements, int one_in) {
  std::vector<int> owner(requirements);
  for (int r = 0; r < requirements; ++r)
    owner[r] = r < courses ? r : -1;
  for (int r = requirements - 1; r > 0; --r)
    std::swap(owner[r], owner[random.Below(r + 1)]);
  Table table(courses, std::vector<int>(requirements));
  for (int c = 0; c < courses; ++c)
    for (int r = 0; r < requirements; ++r)
      table[c][r] = owner[r] == c || (owner[r] < 0 && random.Below(one_in) == 0);
  return table;
}

void Write(CaseWriter& writer) {
  Add(writer, "sample", "1", 2, 3, {{1, 0, 1}, {0, 1, 1}});
  Add(writer, "sample", "2", 3, 2, {{1, 1}, {0, 1}, {1, 0}});

  Random random(20261223);
  Add(writer, "secret", "01-smallest", 1, 1, {{1}});
  Add(writer, "secret", "02-no-courses", 0, 0, {});
  Add(writer, "secret", "03-no-requirements", 3, 0, {{}, {}, {}});
  Add(writer, "secret", "04-one-requirement-last-course", kCourses, 1, [] {
    Table t(kCourses, std::vector<int>(1, 0));
    t.back()[0] = 1;
    return t;
  }());
  Table one_covers_all = RandomTable(random, kCourses, kRequirements, 20);
  one_covers_all[122].assign(kRequirements, 1);
  Add(writer, "secret", "05-one-course-covers-all", kCourses, kRequirements, one_covers_all);
  Add(writer, "secret", "06-every-course-needed", kRequirements, kRequirements,
      EveryCourseNeeded(random, kRequirements, kRequirements, 2));
  Add(writer, "secret", "07-every-course-needed-with-shared", kRequirements / 2, kRequirements,
      EveryCourseNeeded(random, kRequirements / 2, kRequirements, 3));
  Add(writer, "secret", "08-largest-all-ones", kCourses, kRequirements,
      Table(kCourses, std::vector<int>(kRequirements, 1)));
  Add(writer, "secret", "09-largest-sparse", kCourses, kRequirements,
      RandomTable(random, kCourses, kRequirements, 100));
  Add(writer, "secret", "10-largest-dense", kCourses, kRequirements,
      RandomTable(random, kCourses, kRequirements, 2));
  int courses = 0;
  int requirements = 0;
  const Table bench_table = Parse(reference::CoverInput(), courses, requirements);
  Add(writer, "secret", "11-largest-benchmark", courses, requirements, bench_table);
  for (int k = 0; k < 4; ++k) {
    const int c = 1 + random.Below(12);
    const int r = 1 + random.Below(12);
    Add(writer, "secret", "1" + std::to_string(2 + k) + "-random-small", c, r,
        RandomTable(random, c, r, 3));
  }
}

}  // namespace

int main(int argc, char** argv) {
  return problems::GeneratorMain(argc, argv, Write);
}
