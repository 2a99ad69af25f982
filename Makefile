# The two commands a player or developer needs: `make run` and `make test`.
BUILD_DIR ?= build
# CI builds once from a clean clone: unoptimised and without debug information
# compiles about twice as fast, and a unity build (sources compiled in batches)
# parses the shared headers once per batch; `make test-release` runs the tests optimised.
# Batches of 24 sources parse the model and test headers a third as often as CMake's 8.
ifdef CI
BUILD_TYPE ?= Debug
CONFIGURE_FLAGS ?= -DCMAKE_CXX_FLAGS_DEBUG=-g0 -DCMAKE_C_FLAGS_DEBUG=-g0 -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_UNITY_BUILD_BATCH_SIZE=24
else
BUILD_TYPE ?= RelWithDebInfo
endif
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)

.PHONY: all deps configure build run test test-release bench fuzz clean install uninstall arena-assets

all: build

deps:
	@scripts/setup-deps.sh

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DORVANE_WERROR=$(WERROR) $(CONFIGURE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The arena's GLB models, written into the build's resources (ArenaAssets/models).
arena-assets: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target orvane_arena_assets

run: build
	$(BUILD_DIR)/src/app/orvane-rs $(ARGS)

# Optional: installs the application with a launcher entry and icons for the
# current user; PREFIX=DIR installs elsewhere. `make uninstall` removes it.
PREFIX ?= $(HOME)/.local
install: build
	scripts/install.sh install "$(BUILD_DIR)" "$(abspath $(PREFIX))"

uninstall:
	scripts/install.sh uninstall "$(abspath $(PREFIX))"

# Builds everything but the benchmarks (kept out of `all`): every executable,
# module and generated file a test runs is then there, new ones included.
test: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The tests in an optimised Release build, which must give the same results as a Debug build.
RELEASE_BUILD_DIR ?= build-release
test-release: deps
	cmake -S . -B $(RELEASE_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_WERROR=$(WERROR)
	cmake --build $(RELEASE_BUILD_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(RELEASE_BUILD_DIR) --output-on-failure -j $(JOBS)

# A journal import near the 50 MiB cap, alone and held to a time bound, so
# that an import slower than the bound still lets the rest of `make bench`
# finish; the benchmark prints its progress each minute meanwhile.
JOURNAL_IMPORT_BENCH := BM_SettingsJournalImportStall
JOURNAL_IMPORT_BOUND ?= 240
bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target orvane_bench orvane_ui_bench orvane_bare_window orvane-rs orvane_wiki_web_bench orvane_arena_bench orvane_window_bench
	$(BUILD_DIR)/bench/orvane_bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/orvane_ui_bench --benchmark_filter=-$(JOURNAL_IMPORT_BENCH)
	QT_QPA_PLATFORM=offscreen timeout $(JOURNAL_IMPORT_BOUND) $(BUILD_DIR)/bench/orvane_ui_bench \
	  --benchmark_filter=$(JOURNAL_IMPORT_BENCH); status=$$?; if [ $$status -eq 124 ]; then \
	  echo "$(JOURNAL_IMPORT_BENCH): not finished within $(JOURNAL_IMPORT_BOUND) s (progress lines above)"; \
	  elif [ $$status -ne 0 ]; then exit $$status; fi
	QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" $(BUILD_DIR)/bench/orvane_window_bench
	QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu \
	  ORVANE_WIKI_WEB_MODULE=$(BUILD_DIR)/src/app/orvane-wiki-web.so \
	  xvfb-run -a -s "-screen 0 1600x1200x24" $(BUILD_DIR)/bench/orvane_wiki_web_bench
	QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1600x1200x24" $(BUILD_DIR)/bench/orvane_arena_bench
	python3 bench/idle-memory.py $(BUILD_DIR)
	python3 bench/journal-backlog.py $(BUILD_DIR)
	ORVANE_BUILD_DIR=$(BUILD_DIR) scripts/arena-perf.sh 15

clean:
	rm -rf $(BUILD_DIR)

# Runs every fuzz target for FUZZ_SECONDS each (clang, libFuzzer with ASan and
# UBSan), JOBS of them side by side, starting from its seeds in
# fuzz/corpus/<target>; prints executions and crashes per target. The player
# record export target reads inputs up to FUZZ_EXPORT_MAX_LEN, deep enough
# for nesting to matter.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_MAX_LEN ?= 8192
FUZZ_EXPORT_MAX_LEN ?= 4194304
FUZZ_TARGETS := ingest_request player_event player_export journal_file journal_lines loadout_file template_file \
  hiscores_reply prices_reply wiki_page_reply glb_model png_check capture_payload
fuzz:
	cmake -S fuzz -B $(FUZZ_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	@for target in $(FUZZ_TARGETS); do \
	  if [ $$target = player_export ]; then echo "$$target $(FUZZ_EXPORT_MAX_LEN)"; else echo "$$target $(FUZZ_MAX_LEN)"; fi; \
	done | xargs -P $(JOBS) -L 1 sh -c 'scripts/fuzz-run.sh "$(FUZZ_DIR)" "$$0" "$(FUZZ_SECONDS)" "$$1"' \
	  | tee $(FUZZ_DIR)/summary.txt
	@! grep -q 'crashes=[1-9]' $(FUZZ_DIR)/summary.txt
