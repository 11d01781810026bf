# The front door: every command installs what it needs first.
.PHONY: all deps build run test asan-test bench fuzz monkey deb format clean

FUZZ_SECONDS ?= 60
MONKEY_SECONDS ?= 60
MONKEY_SEED ?=
MONKEY_ARGS ?=
# The suites run a test per processor at a time; the tests that need the machine to themselves
# say so (RUN_SERIAL).
TEST_JOBS ?= $(shell nproc)
BENCH_RESULTS := bench-results

all: build

deps:
	scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	build/default/app/tsifrel

test: build
	ctest --preset default --parallel $(TEST_JOBS)

asan-test: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan --parallel $(TEST_JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release
	mkdir -p $(BENCH_RESULTS)
	scripts/run-benchmarks build/release/bench $(BENCH_RESULTS)

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	scripts/run-fuzzers build/fuzz/fuzz $(FUZZ_SECONDS)

monkey: deps
	cmake --preset asan
	cmake --build --preset asan --target monkey
	scripts/run-monkey build/asan/tests/monkey/monkey $(MONKEY_SECONDS) "$(MONKEY_SEED)" $(MONKEY_ARGS)

deb: deps
	scripts/build-deb

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
