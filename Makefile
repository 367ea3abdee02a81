# Two commands do everything on a fresh Debian 12 machine:
#   make run    set up, build, start the program (settings in run/)
#   make test   set up, build, run every test headless
BUILD      ?= build
BENCHBUILD ?= build-bench
BENCHROUNDS ?= 5
ASANBUILD  ?= build-asan
FUZZBUILD  ?= build-fuzz
CLANGBUILD ?= build-clang
FUZZSECONDS ?= 60
WERROR     ?= OFF
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local

.PHONY: setup configure build run test install test-sanitize fuzz fuzz-configure clang-build \
  test-clang tidy commit-check bench format-check format clean

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DTAVREL_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@mkdir -p run
	@cd run && ../$(BUILD)/startup/tavrel

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The program, its desktop entry and its icon under PREFIX (/usr/local unless
# given: make install PREFIX=$HOME/.local for one user).
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# Every text the sources mark, for the translator: lupdate into
# $(BUILD)/translations/marked_texts.ts (the committed catalogue files in
# translations/en/ are never rewritten).
.PHONY: translations-update
translations-update: configure
	@cmake --build $(BUILD) --target translations_lupdate

# The Debian package of the program: $(BUILD)/package/tavrel_<version>_<arch>.deb
# (CPack's DEB generator; see the README's "Install").
.PHONY: package
package: build
	@cd $(BUILD) && cpack -G DEB

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	@cmake -S . -B $(ASANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVREL_SANITIZE=ON \
	  -DTAVREL_BUILD_BENCH=OFF -DTAVREL_WERROR=$(WERROR) >/dev/null
	@cmake --build $(ASANBUILD) -j $(JOBS)
	@cd $(ASANBUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Every C++ file laid out as .clang-format says (format-check), or laid out
# so (format).
format-check: setup
	@bash scripts/format_check.sh

format: setup
	@bash scripts/format_check.sh --fix

# Every libFuzzer target for FUZZSECONDS seconds, from its seed corpus. The
# targets link the project's libraries, all built instrumented with clang;
# only what the targets need is built.
fuzz: fuzz-configure
	@cmake --build $(FUZZBUILD) -j $(JOBS) --target fuzzers
	@bash scripts/fuzz.sh $(FUZZBUILD) $(FUZZSECONDS)

fuzz-configure: setup
	@cmake -S . -B $(FUZZBUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++-14 -DTAVREL_FUZZ=ON -DTAVREL_BUILD_TESTS=OFF \
	  -DTAVREL_BUILD_BENCH=OFF -DTAVREL_BUILD_GUI=ON -DTAVREL_WERROR=$(WERROR) >/dev/null

# Everything (the windows, the tests and the benchmarks) built with clang 14,
# the project's warning options and WERROR, in its own folder.
clang-build: setup
	@cmake -S . -B $(CLANGBUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DTAVREL_BUILD_GUI=ON -DTAVREL_BUILD_TESTS=ON -DTAVREL_BUILD_BENCH=ON \
	  -DTAVREL_WERROR=$(WERROR) >/dev/null
	@cmake --build $(CLANGBUILD) -j $(JOBS)

# The whole suite again on the clang build: every text, pixel and bit the
# tests hold is what either compiler gives.
test-clang: clang-build
	@cd $(CLANGBUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# clang-tidy as .clang-tidy says over every C++ source file git tracks, from
# the clang build's compile database and, for the fuzz targets, the fuzz
# build's (configured only); any finding fails.
tidy: clang-build fuzz-configure
	@JOBS=$(JOBS) bash scripts/tidy.sh $(CLANGBUILD) $(FUZZBUILD)

# The messages of the commits since .ci/commit-base: subjects of at most 72
# characters, a blank line, then a body wrapped at 72.
commit-check:
	@python3 scripts/commit_check.py

# Every benchmark program BENCHROUNDS times, round after round, against the
# ratios of bench/budgets.txt.
bench: setup
	@cmake -S . -B $(BENCHBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVREL_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(BENCHBUILD) -j $(JOBS)
	@bash scripts/bench.sh $(BENCHBUILD) $(BENCHROUNDS)

clean:
	@rm -rf $(BUILD) $(BENCHBUILD) $(ASANBUILD) $(FUZZBUILD) $(CLANGBUILD)
