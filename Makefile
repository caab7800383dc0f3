# The two set-up commands: `make run` and `make test`.
.PHONY: run test build deps bench capturas clean

deps:
	@bash scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/src/ui/tarvelo

test: deps
	cmake --preset test
	cmake --build --preset test
	ctest --preset test

bench: build
	./build/release/bench/tarvelo_bench

clean:
	rm -rf build
