# The two set-up commands: `make run` and `make test`.
.PHONY: run test test-windows build deps bench capturas clean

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
	$(MAKE) test-windows

# The Qt-free libraries and their tests cross-built for Windows, run under Wine.
test-windows: deps
	cmake --preset windows
	cmake --build --preset windows
	ctest --preset windows

# A PNG of every page of the window, drawn off screen, into capturas/.
capturas: build
	QT_QPA_PLATFORM=offscreen ./build/release/src/ui/tarvelo_capturas capturas

bench: build
	./build/release/bench/tarvelo_bench
	QT_QPA_PLATFORM=offscreen ./build/release/bench/tarvelo_bench_ui
	QT_QPA_PLATFORM=offscreen ./build/release/bench/tarvelo_bench_resumen
	QT_QPA_PLATFORM=offscreen ./build/release/bench/tarvelo_bench_deudas
	QT_QPA_PLATFORM=offscreen ./build/release/bench/tarvelo_bench_plata
	QT_QPA_PLATFORM=offscreen ./build/release/bench/tarvelo_bench_primera_visita
	@if command -v Xvfb >/dev/null; then bash bench/arranque.sh build/release; else echo "Xvfb is missing: start not timed"; fi

clean:
	rm -rf build
