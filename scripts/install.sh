#!/bin/sh
# Installs the built application for the current user (or into PREFIX) so it
# starts from the desktop's launcher, or removes it again.
#
#   scripts/install.sh install BUILD_DIR PREFIX
#   scripts/install.sh uninstall PREFIX
#
# Layout under PREFIX: lib/orvane-rs/ (the executable beside its resources,
# where it looks for them), bin/orvane-rs (a link to it),
# share/applications/orvane-rs.desktop and share/icons/hicolor/*/apps/orvane-rs.*.
set -eu

usage() {
    echo "Usage: scripts/install.sh install BUILD_DIR PREFIX | uninstall PREFIX" >&2
    exit 2
}

# A cache left in a folder that holds nothing else was made for our files only.
drop_lone_caches() {
    local icons="$1/share/icons/hicolor" apps="$1/share/applications"
    if [ -f "$icons/icon-theme.cache" ] && [ -z "$(find "$icons" -type f ! -name icon-theme.cache -print -quit)" ]; then
        rm -f "$icons/icon-theme.cache"
    fi
    if [ -f "$apps/mimeinfo.cache" ] && [ -z "$(find "$apps" -type f ! -name mimeinfo.cache -print -quit)" ]; then
        rm -f "$apps/mimeinfo.cache"
    fi
}

refresh_caches() {
    # Launchers pick the entry up sooner with fresh caches; neither tool is required.
    if command -v update-desktop-database >/dev/null 2>&1; then
        update-desktop-database -q "$1/share/applications" 2>/dev/null || true
    fi
    if command -v gtk-update-icon-cache >/dev/null 2>&1; then
        gtk-update-icon-cache -q -t "$1/share/icons/hicolor" 2>/dev/null || true
    fi
}

checked_prefix() {
    case "$1" in
        /*) ;;
        *) echo "PREFIX must be an absolute path: $1" >&2; exit 2 ;;
    esac
    [ "$1" != "/" ] || { echo "PREFIX must not be /" >&2; exit 2; }
    printf '%s' "${1%/}"
}

[ $# -ge 1 ] || usage
action=$1
shift
case "$action" in
    install)
        [ $# -eq 2 ] || usage
        build=$1
        prefix=$(checked_prefix "$2")
        root=$(cd "$(dirname "$0")/.." && pwd)
        app="$prefix/lib/orvane-rs"
        [ -x "$build/src/app/orvane-rs" ] || { echo "No built application in $build; run make first" >&2; exit 1; }
        [ -f "$build/src/app/resources/game.db" ] || { echo "No content pack in $build" >&2; exit 1; }
        rm -rf "$app"
        mkdir -p "$app/resources" "$prefix/bin" "$prefix/share/applications"
        install -m 755 "$build/src/app/orvane-rs" "$app/orvane-rs"
        # The wiki page view, loaded beside the executable on first use.
        if [ -f "$build/src/app/orvane-wiki-web.so" ]; then
            install -m 755 "$build/src/app/orvane-wiki-web.so" "$app/orvane-wiki-web.so"
        fi
        # The Jad drill's page view, likewise.
        if [ -f "$build/src/app/orvane-jad-web.so" ]; then
            install -m 755 "$build/src/app/orvane-jad-web.so" "$app/orvane-jad-web.so"
        fi
        # The build holds every bundled resource beside its executable.
        cp -R "$build/src/app/resources/." "$app/resources/"
        ln -sfn "$app/orvane-rs" "$prefix/bin/orvane-rs"
        (cd "$build/share/icons/hicolor" && find . -name 'orvane-rs.*' -type f) | while read -r icon; do
            mkdir -p "$prefix/share/icons/hicolor/$(dirname "$icon")"
            install -m 644 "$build/share/icons/hicolor/$icon" "$prefix/share/icons/hicolor/$icon"
        done
        sed "s|@EXEC@|$prefix/bin/orvane-rs|" "$root/resources/desktop/orvane-rs.desktop.in" \
            > "$prefix/share/applications/orvane-rs.desktop"
        chmod 644 "$prefix/share/applications/orvane-rs.desktop"
        refresh_caches "$prefix"
        echo "Installed Orvane RS into $prefix (start it from the launcher or with $prefix/bin/orvane-rs)"
        ;;
    uninstall)
        [ $# -eq 1 ] || usage
        prefix=$(checked_prefix "$1")
        rm -rf "$prefix/lib/orvane-rs"
        rm -f "$prefix/bin/orvane-rs" "$prefix/share/applications/orvane-rs.desktop"
        rm -f "$prefix"/share/icons/hicolor/*/apps/orvane-rs.png "$prefix"/share/icons/hicolor/*/apps/orvane-rs.svg
        refresh_caches "$prefix"
        drop_lone_caches "$prefix"
        echo "Removed Orvane RS from $prefix"
        ;;
    *)
        usage
        ;;
esac
