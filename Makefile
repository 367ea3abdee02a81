# Two commands do everything on a fresh Debian 12 machine:
#   make run    set up, build, start the program (settings in run/)
#   make test   set up, build, run every test headless
BUILD      ?= build
BENCHBUILD ?= build-bench
WERROR     ?= OFF
JOBS       ?= $(shell nproc)

.PHONY: setup configure build run test bench clean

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

bench: setup
	@cmake -S . -B $(BENCHBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVREL_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(BENCHBUILD) -j $(JOBS)
	@bash scripts/bench.sh $(BENCHBUILD)

clean:
	@rm -rf $(BUILD) $(BENCHBUILD)
