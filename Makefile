# The front door: every command installs what it needs first.
.PHONY: all deps build run test asan-test bench fuzz monkey deb format clean

FUZZ_SECONDS ?= 60
MONKEY_SECONDS ?= 60
MONKEY_SEED ?=
MONKEY_ARGS ?=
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
	ctest --preset default

asan-test: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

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
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  build/asan/tests/monkey/monkey --seconds $(MONKEY_SECONDS) \
	  $(if $(MONKEY_SEED),--seed $(MONKEY_SEED)) $(MONKEY_ARGS)

deb: deps
	scripts/build-deb

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
