# Entry points for a user (demo, install, packages, dist) and for the
# project's own checks (test, bench, fuzz); `make help` lists them.
# Everything else is CMake and CTest; each tree is a configure preset of
# CMakePresets.json.

# Parallel jobs of every build and test step; set it on the command line
# or in the environment (`make test JOBS=4`). Exported, so that the tests
# that build run as many.
JOBS ?= $(shell nproc)
export JOBS
# `make install` puts the programs into $(DESTDIR)$(PREFIX)/bin; either
# may come from the command line or from the environment. DESTDIR stages
# an install into a folder, as a packager does.
PREFIX ?= /usr/local
DESTDIR ?=

# The five programs alone, optimised and static, with no test and no
# GoogleTest: demo, install, packages and dist.
RELEASE_BUILD := build-release
DIST := dist

# The tests, as built and as `make test` runs them.
BUILD := build
# The same sources with AddressSanitizer and UndefinedBehaviorSanitizer.
SAN_BUILD := build-asan
# Every report also lands in a file, so that one from a checker run by a
# test that does not look at its exit code still fails `make test`. With
# ASan beside it, only clang's UBSan writes that file; GCC's then fails the
# run by its exit code alone.
SAN_CXX := $(shell command -v clang++ || command -v g++)
SAN_LOGS := $(CURDIR)/$(SAN_BUILD)/sanitizer-reports
SAN_ENV := ASAN_OPTIONS=exitcode=86:log_path=$(SAN_LOGS)/asan \
  UBSAN_OPTIONS=exitcode=86:print_stacktrace=1:log_path=$(SAN_LOGS)/ubsan
# `make test` is the project's own check: there, and only there, a warning
# fails the build. A tree keeps the setting until configured again.
CHECK_FLAGS := -DCHECKERS_WERROR=ON

# `make bench`: an optimised tree of its own; see docs/performance.md.
BENCH_BUILD := build-bench
BENCH_PAIRS := 25

# `make fuzz`: every fuzz target for FUZZ_SECONDS each, in a clang tree of
# its own; see docs/testing.md.
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS := 60
FUZZ_PROCESSES := 1
# `make fuzz-long HOURS=N`: every target at once for N hours, on all cores.
HOURS := 1
FUZZ_LONG_PROCESSES := $(shell echo $$(( ($$(nproc) + 3) / 4 )))

# `make try TASK=lazy|match SOLUTION=FILE`: see tools/try. Asked for
# without both, it stops before building anything.
TRY_WORK := $(RELEASE_BUILD)/try
ifneq ($(filter try,$(MAKECMDGOALS)),)
  ifeq ($(and $(TASK),$(SOLUTION)),)
    $(error usage: make try TASK=lazy|match SOLUTION=FILE)
  endif
endif

# `make exhaustive`: the exhaustive tests with files this many bytes longer
# than `make test` takes them; see docs/testing.md.
EXHAUSTIVE_EXTRA := 1

.PHONY: help programs demo install single packages try dist test exhaustive bench fuzz \
  fuzz-merge fuzz-long

help:
	@echo 'make programs  build the five programs alone, in $(RELEASE_BUILD)/'
	@echo 'make demo      build them and run the checkers on examples/'
	@echo 'make install   install them into DESTDIR/PREFIX/bin (PREFIX=/usr/local)'
	@echo 'make single    one-file checker sources for judges that compile them, in $(RELEASE_BUILD)/single/'
	@echo 'make packages  problem packages of both tasks in $(RELEASE_BUILD)/packages/'
	@echo 'make try       TASK=lazy|match SOLUTION=FILE: run a C++ solution on every test of the package'
	@echo 'make dist      the release in $(DIST)/: tarball, Debian package, SHA256SUMS'
	@echo 'make test      build everything and run every test, plain and sanitized'
	@echo 'make bench     time both checkers (needs libbenchmark-dev)'
	@echo 'make exhaustive  the exhaustive tests, to EXHAUSTIVE_EXTRA=$(EXHAUSTIVE_EXTRA) more bytes than make test'
	@echo 'make fuzz      run each fuzz target for FUZZ_SECONDS=$(FUZZ_SECONDS) (needs clang)'
	@echo 'make fuzz-merge  minimise the corpus kept in fuzz/corpus/ with what the runs found'
	@echo 'make fuzz-long HOURS=N  every fuzz target at once for N hours on all cores'
	@echo 'make help      this list'
	@echo 'JOBS=N bounds the parallel jobs of every build and test step (default: all cores).'

programs:
	cmake --preset release
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target programs

demo: programs
	examples/run-demo $(RELEASE_BUILD)

install: programs
	DESTDIR='$(DESTDIR)' cmake --install $(RELEASE_BUILD) --prefix '$(PREFIX)' --strip

single:
	cmake --preset release
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target single_sources

packages:
	cmake --preset release
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target packages

try: packages
	tools/try --work $(TRY_WORK) $(RELEASE_BUILD)/packages/$(TASK) '$(SOLUTION)'

dist:
	cmake --preset release
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target dist
	rm -rf $(DIST) && cp -r $(RELEASE_BUILD)/dist $(DIST)

test:
	cmake --preset default $(CHECK_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	cmake --preset sanitized -DCMAKE_CXX_COMPILER=$(SAN_CXX) $(CHECK_FLAGS)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	rm -rf $(SAN_LOGS) && mkdir -p $(SAN_LOGS)
	@status=0; $(SAN_ENV) ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS) || status=1; \
	if [ -n "$$(ls -A $(SAN_LOGS))" ]; then cat $(SAN_LOGS)/*; \
	  echo "sanitizer reports: see above"; status=1; fi; exit $$status

bench:
	cmake --preset bench
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/bench/bench_generate $(BENCH_BUILD)/cases
	$(BENCH_BUILD)/bench/bench_run $(BENCH_BUILD)/cases $(BENCH_BUILD)/matchchk/matchchk \
	  $(BENCH_BUILD)/coverchk/coverchk $(BENCH_PAIRS)
	$(BENCH_BUILD)/bench/bench_search

exhaustive:
	cmake --preset default $(CHECK_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target exhaustive_tests
	EXHAUSTIVE_EXTRA_BYTES=$(EXHAUSTIVE_EXTRA) ctest --test-dir $(BUILD) -R '^exhaustive_tests\.' \
	  --output-on-failure -j $(JOBS)

fuzz:
	fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_PROCESSES)

fuzz-merge:
	fuzz/merge $(FUZZ_BUILD)

fuzz-long:
	fuzz/run --together $(FUZZ_BUILD) $$(( $(HOURS) * 3600 )) $(FUZZ_LONG_PROCESSES)
