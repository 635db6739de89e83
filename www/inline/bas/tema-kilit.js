// Both applications are drawn in the light palette only; the theme code further down the page reads this key.
try { localStorage.setItem('pd_tema', 'acik'); } catch (e) { /* storage off or full: the page still starts */ }
