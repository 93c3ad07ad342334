# The two commands of the README. Everything else is CMake and CTest; each
# tree is a configure preset of CMakePresets.json.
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
test: CHECK_FLAGS := -DCHECKERS_WERROR=ON

# `make bench`: an optimised release tree of its own; see "Performance" in
# the README.
BENCH_BUILD := build-bench
BENCH_PAIRS := 25

# `make fuzz`: every fuzz target for FUZZ_SECONDS each, in a clang tree of
# its own; see "Reliability" in the README.
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS := 60
FUZZ_PROCESSES := 1

.PHONY: demo test configure build san-configure san-build bench fuzz packages

configure:
	cmake --preset default $(CHECK_FLAGS)

build: configure
	cmake --build $(BUILD) -j

demo: build
	examples/run-demo $(BUILD)

# Problem packages for both tasks in $(BUILD)/packages; see "Problem
# packages" in the README.
packages: configure
	cmake --build $(BUILD) -j --target packages

san-configure:
	cmake --preset sanitized -DCMAKE_CXX_COMPILER=$(SAN_CXX) $(CHECK_FLAGS)

san-build: san-configure
	cmake --build $(SAN_BUILD) -j

test: build san-build
	ctest --test-dir $(BUILD) --output-on-failure -j 8
	rm -rf $(SAN_LOGS) && mkdir -p $(SAN_LOGS)
	@status=0; $(SAN_ENV) ctest --test-dir $(SAN_BUILD) --output-on-failure -j 8 || status=1; \
	if [ -n "$$(ls -A $(SAN_LOGS))" ]; then cat $(SAN_LOGS)/*; \
	  echo "sanitizer reports: see above"; status=1; fi; exit $$status

bench:
	cmake --preset bench
	cmake --build $(BENCH_BUILD) -j
	$(BENCH_BUILD)/bench/bench_generate $(BENCH_BUILD)/cases
	$(BENCH_BUILD)/bench/bench_run $(BENCH_BUILD)/cases $(BENCH_BUILD)/matchchk/matchchk \
	  $(BENCH_BUILD)/coverchk/coverchk $(BENCH_PAIRS)
	$(BENCH_BUILD)/bench/bench_search

fuzz:
	fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_PROCESSES)
