// Writes the cover task's test inputs as an organiser writes "lazy.in"
// (LF line ends), each secret case checked for what its name promises. The
// answers are coversolve's, added when the package is made.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "problems/common/case_writer.h"
#include "task_facts.h"
#include "testing/cases.h"
#include "testing/random.h"

namespace {

using problems::CaseWriter;
using reference::Random;
using Table = std::vector<std::vector<int>>;

// The largest cases are the task's bounds.
constexpr int kCourses = kMaxCourses;
constexpr int kRequirements = kMaxRequirements;

std::string Input(int courses, int requirements, const Table& table) {
  std::vector<std::string> lines{std::to_string(courses) + " " + std::to_string(requirements)};
  for (const auto& row : table) {
    std::string line;
    for (std::size_t r = 0; r < row.size(); ++r)
      line += (r ? " " : "") + std::to_string(row[r]);
    lines.push_back(line);
  }
  return problems::Lines(lines);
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

// Every case, sample or secret, has a row per course and a value per
// requirement in each.
void Add(CaseWriter& writer, const std::string& group, const std::string& name, int courses,
         int requirements, const Table& table) {
  const bool shaped = static_cast<int>(table.size()) == courses &&
                      std::all_of(table.begin(), table.end(), [&](const std::vector<int>& row) {
                        return static_cast<int>(row.size()) == requirements;
                      });
  writer.Promise(group + "/" + name, "a row of R values for each of the C courses", shaped);
  writer.Write(group, name, Input(courses, requirements, table));
}

// How many courses meet requirement `r`.
int Meeting(const Table& table, int r) {
  int count = 0;
  for (const auto& row : table)
    count += row[static_cast<std::size_t>(r)] == 1;
  return count;
}

int Ones(const Table& table) {
  int count = 0;
  for (const auto& row : table)
    count += static_cast<int>(std::count(row.begin(), row.end(), 1));
  return count;
}

bool Largest(int courses, int requirements) {
  return courses == kCourses && requirements == kRequirements;
}

bool MeetsAll(const std::vector<int>& row) {
  return std::all_of(row.begin(), row.end(), [](int value) { return value == 1; });
}

// Every course meets a requirement that no other course meets, so that
// every cover names them all.
bool EveryCourseNeeded(const Table& table, int requirements) {
  return std::all_of(table.begin(), table.end(), [&](const std::vector<int>& row) {
    for (int r = 0; r < requirements; ++r) {
      if (row[static_cast<std::size_t>(r)] == 1 && Meeting(table, r) == 1)
        return true;
    }
    return false;
  });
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
Table OwnRequirements(Random& random, int courses, int requirements, int one_in) {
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

// What a secret case's name promises of its counts and table.
using Holds = bool (*)(int courses, int requirements, const Table& table);

void Write(CaseWriter& writer) {
  Add(writer, "sample", "1", 2, 3, {{1, 0, 1}, {0, 1, 1}});
  Add(writer, "sample", "2", 3, 2, {{1, 1}, {0, 1}, {1, 0}});

  // A secret case, and whether it holds what its name promises: one that
  // does not fails the run.
  auto secret = [&](const std::string& name, int courses, int requirements, const Table& table,
                    const std::string& what, Holds holds) {
    writer.Promise(name, what, holds(courses, requirements, table));
    Add(writer, "secret", name, courses, requirements, table);
  };
  Random random(20261223);
  secret("01-smallest", 1, 1, {{1}}, "one course and one requirement",
         [](int c, int r, const Table&) { return c == 1 && r == 1; });
  secret("02-no-courses", 0, 0, {}, "no course", [](int c, int, const Table&) { return c == 0; });
  secret("03-no-requirements", 3, 0, {{}, {}, {}}, "courses and no requirement",
         [](int c, int r, const Table&) { return c > 0 && r == 0; });
  Table last_course(kCourses, std::vector<int>(1, 0));
  last_course.back()[0] = 1;
  secret("04-one-requirement-last-course", kCourses, 1, last_course,
         "one requirement, met by the last of 200 courses alone", [](int c, int r, const Table& t) {
           return c == kCourses && r == 1 && t.back()[0] == 1 && Meeting(t, 0) == 1;
         });
  Table one_covers_all = RandomTable(random, kCourses, kRequirements, 20);
  one_covers_all[122].assign(kRequirements, 1);
  secret("05-one-course-covers-all", kCourses, kRequirements, one_covers_all,
         "exactly one course meets every requirement",
         [](int, int, const Table& t) { return std::count_if(t.begin(), t.end(), MeetsAll) == 1; });
  secret("06-every-course-needed", kRequirements, kRequirements,
         OwnRequirements(random, kRequirements, kRequirements, 2),
         "every course meets a requirement that no other course meets",
         [](int, int r, const Table& t) { return EveryCourseNeeded(t, r); });
  secret("07-every-course-needed-with-shared", kRequirements / 2, kRequirements,
         OwnRequirements(random, kRequirements / 2, kRequirements, 3),
         "every course is needed, and some requirement is met by several courses",
         [](int, int r, const Table& t) {
           bool shared = false;
           for (int k = 0; k < r; ++k)
             shared = shared || Meeting(t, k) > 1;
           return EveryCourseNeeded(t, r) && shared;
         });
  secret("08-largest-all-ones", kCourses, kRequirements,
         Table(kCourses, std::vector<int>(kRequirements, 1)),
         "200 courses by 100 requirements, all ones",
         [](int c, int r, const Table& t) { return Largest(c, r) && Ones(t) == c * r; });
  // Sparse: fewer than one value in ten is 1; dense: more than four in ten.
  secret("09-largest-sparse", kCourses, kRequirements,
         RandomTable(random, kCourses, kRequirements, 100),
         "200 courses by 100 requirements, fewer than 10% ones",
         [](int c, int r, const Table& t) { return Largest(c, r) && Ones(t) * 10 < c * r; });
  secret("10-largest-dense", kCourses, kRequirements,
         RandomTable(random, kCourses, kRequirements, 2),
         "200 courses by 100 requirements, more than 40% ones",
         [](int c, int r, const Table& t) { return Largest(c, r) && Ones(t) * 10 > 4 * c * r; });
  int courses = 0;
  int requirements = 0;
  const Table bench_table = Parse(reference::CoverInput(), courses, requirements);
  secret("11-largest-benchmark", courses, requirements, bench_table,
         "200 courses by 100 requirements",
         [](int c, int r, const Table&) { return Largest(c, r); });
  for (int k = 0; k < 4; ++k) {
    const int small_courses = 1 + random.Below(12);
    const int small_requirements = 1 + random.Below(12);
    secret("1" + std::to_string(2 + k) + "-random-small", small_courses, small_requirements,
           RandomTable(random, small_courses, small_requirements, 3),
           "at most 12 courses and 12 requirements",
           [](int c, int r, const Table&) { return c <= 12 && r <= 12; });
  }
}

}  // namespace

int main(int argc, char** argv) {
  return problems::GeneratorMain(argc, argv, Write);
}
