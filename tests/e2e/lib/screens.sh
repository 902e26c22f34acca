# Sourced by the end-to-end scripts that walk the game's screens in its 1024 x 768
# window, where the 800 x 600 screen fills it: window pixels are 1.28 units.
at() { echo "$(($1 * 128 / 100)) $(($2 * 128 / 100))"; }

# In thousandths: the share of a region's pixels that are the title's bright yellow, of
# the light paper of a panel in the middle, of the briefing's clipboard and of the
# prompt at the bottom, and of the campaign map's brown frame. Regions in window pixels.
share() { convert "$1" -crop "$2" -fx "$3" -format '%[fx:int(1000*mean)]' info:; }
light_paper='(r>0.75 && g>0.72 && b>0.6)'
yellow() { share "$1" 640x130+190+20 '(r>0.7 && g>0.6 && b<0.45)'; }
paper() { share "$1" 256x90+384+330 "$light_paper"; }
clipboard() { share "$1" 250x400+700+200 "$light_paper"; }
prompt() { share "$1" 120x14+452+718 "$light_paper"; }
frame() { share "$1" 5x700+0+40 'abs(r-0.43)<0.08 && abs(g-0.33)<0.08 && abs(b-0.2)<0.08'; }

# shot NAME TEST: screenshots into $work/NAME.png until the test holds for the picture.
shot() {
    wait_for pictured "$work/$1.png" "$2" || fail "$1: the screen did not show it ($(measures "$work/$1.png"))"
}
measures() {
    echo "title $(yellow "$1"), panel $(paper "$1"), clipboard $(clipboard "$1"), prompt $(prompt "$1")," \
        "map frame $(frame "$1")"
}

# The map's frame tells it from the rest; its snowfield is as light as a panel.
shows_map() { (($(frame "$1") > 900)); }
shows_menu() { ! shows_map "$1" && (($(yellow "$1") > 150)); }
shows_pause() { ! shows_map "$1" && (($(yellow "$1") < 50 && $(paper "$1") > 400)); }
shows_play() { ! shows_map "$1" && (($(yellow "$1") < 50 && $(paper "$1") < 200)); }
# A headquarters scene that Escape skips says so at the bottom; the briefing's
# clipboard fills its right half.
shows_briefing() { ! shows_map "$1" && (($(clipboard "$1") > 900)); }
shows_skippable_scene() { ! shows_map "$1" && ! shows_briefing "$1" && (($(prompt "$1") > 500)); }

# open_campaign_map GAME: starts the game without options, which opens on its main
# menu, and clicks Start; returns once the campaign map shows.
open_campaign_map() {
    start_game "$1" --mute
    focus_game_window
    shot menu shows_menu
    xdotool mousemove --window "$window" $(at 400 171) click 1
    shot map shows_map
}
